#include "frontend/screens/deviceSettings/DeviceSettingsUpload.h"

#include "core/language/LanguageManager.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "platform/Text.h"

namespace kelvo {

namespace {

constexpr auto START_DELAY = 200ms;
constexpr auto SUCCESS_SHOWN_FOR = 2000ms;

}  // namespace

DeviceSettingsUpload::DeviceSettingsUpload()
{
    saveAsOldScreen = false;
    setHasBackwardNavigation(true);
    setTitle(LanguageManager::getString(u"DEVICE_SETTINGS.VIEW_TITLE"_s));
}

void DeviceSettingsUpload::addedToStage()
{
    show(View::Progress);
    after(START_DELAY, [this] { startUpload(); });
}

void DeviceSettingsUpload::removedFromStage()
{
    header()->setProgress(0);
}

void DeviceSettingsUpload::startUpload()
{
    header()->animate();
    _uploading = updloadSettingsToDevice();
    // The settings screen tells the user that the unit has gone.
    if (!_uploading)
        ViewHandler::getInstance().goBack();
}

void DeviceSettingsUpload::onUploadSettingsAndTotalsComplete()
{
    _uploading = false;
    header()->setProgress(100);
    show(View::Complete);
    after(SUCCESS_SHOWN_FOR, [] { ViewHandler::getInstance().goBack(); });
}

void DeviceSettingsUpload::onConnectedUnitChanged()
{
    // The upload has ended with its unit. Between two writes no answer was owed, so this very change may still stop
    // the watchdog, without which the screen would ask the user to wait for ever.
    if (_uploading)
        after(0ms, [] { ApplicationHandler::getInstance().resetCommunicationTimeout(); });
}

void DeviceSettingsUpload::onUnitDataLoaded()
{
    // A unit is back, and its load has stopped the watchdog.
    if (_uploading)
        ApplicationHandler::getInstance().showInterruption();
}

}  // namespace kelvo
