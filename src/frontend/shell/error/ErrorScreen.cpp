/*
 * Supplies the error page's row for the screen table and the property maps that fill it, and
 * schedules the release of what the failed operation still holds. The keys of the maps match the
 * QML properties of the class, and the header takes its text from the title among them.
 */
#include "frontend/shell/error/ErrorScreen.h"

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/firmware/FirmwareUpdateHandler.h"
#include "core/language/LanguageManager.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "platform/Text.h"

#include <memory>

namespace kelvo {

namespace {

constexpr auto RESET_DELAY = 500ms;

// Works on singletons alone and captures nothing of the page, since it may run when the page has
// gone.
void releaseFailedOperation()
{
    FirmwareUpdateHandler::getInstance().reset();
    ApplicationHandler::getInstance().stopCommunicationTimeout();
    auto& session = KelvoDeviceCommunicationHandler::getInstance();
    // The drawer keeps the side menu locked while either mode is set, so both have to be cleared.
    session.setFWUpdateMode(false);
    session.setDownloadMode(false);
}

}  // namespace

ErrorScreen::ErrorScreen()
{
    allowCaching = false;
    saveAsOldScreen = false;
    setHasBackwardNavigation(true);
    setTitle(LanguageManager::getString(u"APP_ERROR.VIEW_TITLE"_s));
}

ScreenDefinition ErrorScreen::definition()
{
    return {[] { return std::make_unique<ErrorScreen>(); },
            QUrl(u"qrc:/qt/qml/Kelvo/Shell/error/ErrorScreenView.qml"_s)};
}

QVariantMap ErrorScreen::properties(const QString& title, const QString& description1, const QString& description2)
{
    return {{u"errorTitle"_s, title}, {u"errorDescription1"_s, description1}, {u"errorDescription2"_s, description2}};
}

QVariantMap ErrorScreen::storeNoticeProperties(const QString& title, const QString& description1,
                                               const QString& description2)
{
    QVariantMap texts = properties(title, description1, description2);
    // The plain map has no such key, which leaves the property at its default of false.
    texts.insert(u"storeNotice"_s, true);
    return texts;
}

void ErrorScreen::initialize()
{
    header()->setErrorMode();
    // The release has to come even if the user leaves within these 500 ms, or a mode that stayed
    // set would keep the menu locked.
    afterEvenIfLeft(RESET_DELAY, releaseFailedOperation);
}

void ErrorScreen::validateProperties()
{
    header()->setText(errorTitle);
}

}  // namespace kelvo
