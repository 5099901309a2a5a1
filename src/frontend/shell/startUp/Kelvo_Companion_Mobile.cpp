/*
 * Starts the app in two steps: the window's colour is set on construction, then `startApp`
 * switches to the stored language, and the frame with its drawer is built only once that calls
 * back.
 */
#include "frontend/shell/startUp/Kelvo_Companion_Mobile.h"

#include "core/debug/Debug.h"
#include "core/language/LanguageManager.h"
#include "core/language/Locales.h"
#include "frontend/controls/login/WebLoginViewer.h"
#include "frontend/shell/base/QmlView.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/startUp/Stage.h"
#include "frontend/theme/KelvoTheme.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <QPointer>

namespace kelvo {

Kelvo_Companion_Mobile::Kelvo_Companion_Mobile()
{
    initApp();
}

void Kelvo_Companion_Mobile::initApp()
{
    Stage::getInstance().window().setColor(KelvoTheme::getInstance().stageColor);
}

void Kelvo_Companion_Mobile::startApp()
{
    const QString language = LanguageManager::storedLanguage();
    ApplicationHandler::getInstance().initialLanguage = language;
    Debug::debug(u"initialLanguage: "_s + language);
    Locales::installLookup();
    // The callback may come after this object is gone; the `QPointer` is null then and the call
    // does nothing.
    Locales::switchTo(language, [self = QPointer(this)] {
        if (self)
            self->onLocaleInitialized();
    });
}

void Kelvo_Companion_Mobile::onLocaleInitialized()
{
    Stage& stage = Stage::getInstance();
    // A login viewer that was provided earlier is kept.
    if (!RunScope::find<LoginViewer>())
        RunScope::provide<LoginViewer, WebLoginViewer>(stage.engine(), stage.window());
    ApplicationHandler::getInstance().init();

    MainApplicationDrawer& drawer = _drawer.emplace();
    drawer.initMainApplicationDrawer();
    stage.window().installEventFilter(&drawer);
    // The view receives the drawer as a property, so the drawer has to exist first.
    _drawerView = createQmlView(stage.engine(), QUrl(u"qrc:/qt/qml/Kelvo/Shell/frame/MainApplicationDrawerView.qml"_s),
                                *stage.window().contentItem(), {{u"drawer"_s, QVariant::fromValue(&drawer)}});
    if (!_drawerView)
        qFatal("The app's frame can't be shown. Are the QML modules of Qt installed?");
    // The stage comes before `onCreationComplete`, since a screen shown without one gets no view.
    drawer.navigator().setStage(_drawerView->property("navigator").value<QQuickItem*>());
    drawer.onCreationComplete();
}

}  // namespace kelvo
