#pragma once

#include "frontend/shell/navigation/ScreenTable.h"
#include "frontend/shell/navigation/Transition.h"
#include "frontend/theme/QmlSingletons.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <map>

namespace kelvo {

class MainApplicationDrawer;
class ScreenNavigator;

/// The screen registry: every change of screen goes through it. It creates screens on demand, shows them in the
/// drawer's navigator, keeps the back stack and disposes of the screens that were left.
class ViewHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY currentTitleChanged)
    Q_PROPERTY(bool popUpMode READ popUpMode WRITE setPopUpMode NOTIFY popupModeChangedEvent)

public:
    /// Also the key of the settings store that marks a first run.
    static inline const QString VIEW_INITIAL_START = u"initialAppStart"_s;
    static inline const QString VIEW_INITIAL_SOZIAL_NETWORK_SETTING = u"initialSozialNetworkSetting"_s;
    static inline const QString VIEW_TRAINING_DATA = u"trainingData"_s;
    static inline const QString VIEW_TRAINING_DATA_DOWNLOAD = u"trainingDataDownload"_s;
    static inline const QString VIEW_TRAINING_DATA_SHARE = u"trainingDataShare"_s;
    static inline const QString VIEW_DELETE_TRAININGS = u"deleteTrainings"_s;
    static inline const QString VIEW_DEVICE_SETTINGS = u"deviceSettings"_s;
    static inline const QString VIEW_DEVICE_SETTINGS_UPLOAD = u"deviceSettingsUpload"_s;
    static inline const QString VIEW_APP_SETTINGS = u"appSettings"_s;
    static inline const QString VIEW_COPYRIGHT = u"appCopyright"_s;
    static inline const QString VIEW_SOFTWAREUPDATE_CHECK = u"appSoftwareupdateCheck"_s;
    static inline const QString VIEW_DEVICE_AGPS = u"deviceAGPS"_s;
    static inline const QString VIEW_DEVICE_FIRMWARE_UPDATE = u"deviceFirmwareUpdate"_s;
    static inline const QString VIEW_VIDEOS = u"videos"_s;
    static inline const QString VIEW_ERROR = u"viewError"_s;

    static constexpr std::chrono::milliseconds SLIDE_DURATION{350};

    static ViewHandler& getInstance();

    /// The forward slide.
    static Transition slideToLeftTransition(std::chrono::milliseconds duration = SLIDE_DURATION,
                                            QEasingCurve::Type easing = QEasingCurve::OutCubic);
    /// The backward slide.
    static Transition slideToRightTransition(std::chrono::milliseconds duration = SLIDE_DURATION,
                                             QEasingCurve::Type easing = QEasingCurve::OutCubic);

    /// Whether the first-start setup has yet to be finished.
    static bool isFirstRun();

    /// The screens that can be shown; start-up hands them over.
    ScreenTable views;
    std::function<void()> initCompleteCallback;
    /// Set by `goBack` when the back key is to be left to the platform.
    bool minimiszeApp = false;

    /// Called by the drawer, which must be there before any screen is shown.
    void setDrawer(MainApplicationDrawer& drawer);
    MainApplicationDrawer* drawer() const;
    ScreenNavigator* navigator() const;

    /// Shows the first screen of the run.
    void init();
    /// Ends the first-run state.
    void initComplete();

    /// Shows a screen, unless a transition runs. Each property goes to the screen's Qt property of that name. With
    /// `isBack`, the screen that is left stays off the back stack.
    void showScreen(const QString& id, const QVariantMap& properties = {}, const Transition& transition = {},
                    bool isBack = false);
    Q_INVOKABLE void goBack();
    /// Forgets the properties that were saved for back navigation; the back stack stays.
    void clearHistory();
    /// Makes the active screen anew and drops the cached ones, as soon as no transition runs.
    void updateScreens();

    /// Whether `showScreen` would be heeded now.
    bool isIdle() const;
    bool isActive(const CustomScreen* screen) const;
    CustomScreen* activeScreen() const;
    QString activeScreenID() const;
    /// Whether the active screen belongs to the given entry of the side menu.
    bool highlightMainMenuItem(const QString& target) const;
    void openMainMenuOnSwipe(bool allowed);

    const QString& currentTitle() const { return _currentTitle; }
    void setCurrentTitle(const QString& title);

    /// While true, back navigation does nothing.
    bool popUpMode() const { return _popUpMode; }
    void setPopUpMode(bool on);

signals:
    void viewChangedEvent();
    void viewUpdateEvent();
    void popupModeChangedEvent();
    /// The display set (`DataUtils`) was built anew.
    void changedEvent();
    void currentTitleChanged();

private:
    bool isTransitionActive() const;
    void present(const QString& id, const QVariantMap& properties, const Transition& transition);
    void disposeScreen(const QString& id);

    QPointer<MainApplicationDrawer> _drawer;
    QString _currentTitle;
    QStringList _backStack;
    std::map<QString, QVariantMap> _propertyHistory;
    bool _popUpMode = false;
    Timer _goBackRetry;
    Timer _updateRetry;
    std::map<QString, Timer> _pendingDisposals;
};

struct ViewHandlerSingleton
{
    Q_GADGET
    QML_FOREIGN(kelvo::ViewHandler)
    QML_NAMED_ELEMENT(ViewHandler)
    QML_SINGLETON

public:
    static ViewHandler* create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/) { return lendToQml<ViewHandler>(); }
};

}  // namespace kelvo
