/*
 * Connects a screen with the unit, the application controller and the device operations. The
 * constructor subscribes the hooks to the events, and the operation starters wrap hooks with
 * `whileShown()`, so that a late callback finds either a live, shown screen or does nothing.
 * Progress is counted in points: a subclass sets `exportTotal`, `loadLogsFromDecive()` adds the
 * points for reading, and `progress()` turns them into percent.
 */
#include "frontend/shell/base/DeviceConnectionScreen.h"

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "core/cache/ConfigCache.h"
#include "core/debug/Debug.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/controller/DeviceOperations.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "platform/PlatformFacts.h"

#include <QDir>
#include <QPointer>

#include <utility>

namespace kelvo {

namespace {

constexpr int POINTS_PER_LOG = 100;

// `first` may be empty, as `keepRecord` is by default; `second` must be callable.
std::function<void()> inTurn(std::function<void()> first, std::function<void()> second)
{
    return [first = std::move(first), second = std::move(second)] {
        if (first)
            first();
        second();
    };
}

}  // namespace

DeviceConnectionScreen::DeviceConnectionScreen()
{
    // What a kept screen would show again may be of a unit that has long gone.
    allowCaching = false;

    using Screen = DeviceConnectionScreen;
    // `listen()` works here because `_left` is still false. The first `deactivate()` ends these
    // subscriptions and `activate()` doesn't renew them, which fits a screen that isn't kept.
    ApplicationHandler& controller = ApplicationHandler::getInstance();
    listen(KelvoDeviceCommunicationHandler::getInstance(), &KelvoDeviceCommunicationHandler::currentDSHandlerChange,
           &Screen::onDSHandlerChanged);
    listen(controller, &ApplicationHandler::unitChangedEvent, &Screen::onUnitChangedEvent);
    listen(controller, &ApplicationHandler::unitDataLoadedEvent, &Screen::onUnitDataLoaded);
    listen(controller, &ApplicationHandler::progressStartedEvent, &Screen::onProgressStarted);
    listen(controller, &ApplicationHandler::progressChangedEvent, &Screen::onProgressChanged);
    listen(controller, &ApplicationHandler::progressCompleteEvent, &Screen::onProgressComplete);
    listen(controller, &ApplicationHandler::firmwareUpdateRequiredEvent, &Screen::onFWUPdateRequired);
}

QString DeviceConnectionScreen::downloadFolder()
{
    const QString standard = QDir::toNativeSeparators(platformFacts().documentsFolder) + u"/Kelvo_Companion"_s;
    return ConfigCache::getInstance().getValue(DOWNLOAD_DIR, standard);
}

int DeviceConnectionScreen::progress() const
{
    Debug::debug(
        u"progress: %1 of %2, %3 of them for the export"_s.arg(progressCurrent).arg(progressTotal).arg(exportTotal));
    // Integer division rounds down: 150 of 320 points give 15000 / 320 = 46. A total of 0 counts
    // as no progress.
    return progressTotal == 0 ? 0 : 100 * progressCurrent / progressTotal;
}

std::shared_ptr<Unit> DeviceConnectionScreen::currentUnit()
{
    return KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnit();
}

void DeviceConnectionScreen::show(View view)
{
    if (std::exchange(_view, view) != view)
        emit viewChanged();
}

void DeviceConnectionScreen::afterWithUnit(std::chrono::milliseconds delay, std::function<void()> step)
{
    if (!wasLeft())
        _unitSteps.after(delay, std::move(step));
}

void DeviceConnectionScreen::onLeft()
{
    // `deactivate()` cancels only the base class's `_steps`, so the steps bound to the unit must
    // end here.
    _unitSteps.cancel();
    DeviceOperations::getInstance().dropWaiting();
}

void DeviceConnectionScreen::onUnitChangedEvent()
{
    // Cancelled before the hook, because the hook may queue steps for the new unit that have to
    // survive.
    _unitSteps.cancel();
    onConnectedUnitChanged();
}

void DeviceConnectionScreen::onFWUPdateRequired()
{
    Debug::debug(u"A firmware update is required"_s);
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE);
}

template <typename... Arguments>
std::function<void(Arguments...)> DeviceConnectionScreen::whileShown(void (DeviceConnectionScreen::*hook)(Arguments...))
{
    // The `QPointer` covers a screen that has been destroyed, `wasLeft()` one that has been left
    // but still exists. The call through the member pointer is virtual, so a subclass's override
    // is reached.
    return [screen = QPointer(this), hook](Arguments... arguments) {
        if (screen && !screen->wasLeft())
            (screen->*hook)(arguments...);
    };
}

void DeviceConnectionScreen::loadLogsFromDecive(const ActivityList& logs)
{
    // Three logs give 300 points; with an `exportTotal` of 20, `progressTotal` becomes 320. The
    // totals must be in place before the operation starts, since its progress callback divides
    // `loadFromDeviceTotal`.
    loadFromDeviceTotal = static_cast<int>(logs.size()) * POINTS_PER_LOG;
    progressTotal = loadFromDeviceTotal + exportTotal;
    progressCurrent = 0;
    if (!DeviceOperations::getInstance().loadLogs(
            logs, {.onProgress = whileShown(&DeviceConnectionScreen::onLoadFromDeviceProgress),
                   .onComplete = whileShown(&DeviceConnectionScreen::onLoadFromDeviceComplete)})) {
        // The run has locked the way back and the menu by now.
        KelvoDeviceCommunicationHandler::getInstance().setDownloadMode(false);
        setHasBackwardNavigation(true);
        ViewHandler::getInstance().goBack();
    }
}

void DeviceConnectionScreen::onLoadFromDeviceProgress(const CustomProgressEvent& event)
{
    // `index` counts from 1. With 300 points for 3 logs, `perLog` is 100, and the second log at 50
    // percent gives 1 * 100 + 100 * 50 / 100 = 150.
    const int perLog = event.total == 0 ? 0 : loadFromDeviceTotal / event.total;
    progressCurrent = (event.index - 1) * perLog + perLog * static_cast<int>(event.progress) / 100;
}

bool DeviceConnectionScreen::updloadSettingsToDevice()
{
    return DeviceOperations::getInstance().uploadSettings(
        {.onComplete = whileShown(&DeviceConnectionScreen::onUploadSettingsAndTotalsComplete)});
}

bool DeviceConnectionScreen::deleteLog()
{
    return DeviceOperations::getInstance().deleteLogs(
        {.onComplete = whileShown(&DeviceConnectionScreen::onLogDeleted)});
}

bool DeviceConnectionScreen::transferAGPSDataToDevice(std::function<void()> keepRecord)
{
    return DeviceOperations::getInstance().transferAgpsData(
        {.onProgress = whileShown(&DeviceConnectionScreen::onAGPSTransferProgress),
         .onComplete = inTurn(std::move(keepRecord), whileShown(&DeviceConnectionScreen::onAGPSTransferComplete))});
}

void DeviceConnectionScreen::onAGPSTransferProgress(const CustomProgressEvent& event)
{
    // The percent is stored as it comes, so `progress()` returns the same number only while
    // `progressTotal` is 100.
    progressCurrent = static_cast<int>(event.progress);
}

}  // namespace kelvo
