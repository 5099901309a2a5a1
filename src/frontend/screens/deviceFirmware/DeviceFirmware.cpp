#include "frontend/screens/deviceFirmware/DeviceFirmware.h"

#include "communication/DockingStations.h"
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/R9GPS/R9GPSHandler.h"
#include "communication/firmware/DSFirmwareUpdateHandler.h"
#include "communication/firmware/FirmwareUpdateHandler.h"
#include "core/language/LanguageManager.h"
#include "core/language/Placeholders.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "model/device/Unit.h"
#include "model/device/UnitFactory.h"
#include "model/device/firmware/FirmwareInterfaces.h"

#include <QPointer>

namespace kelvo {
namespace {

using Session = KelvoDeviceCommunicationHandler;

/// The unit is still busy erasing when it confirms the deletion.
constexpr auto PAUSE_AFTER_DELETION = 2000ms;
/// The device restarts with its new firmware in this time.
constexpr auto PAUSE_BEFORE_RECONNECTING = 2000ms;

const DockingStationHandler* wirelessStation()
{
    const DockingStationHandler* station = Session::getInstance().currentDSHandler();
    return station && station->dsType == DockingStations::R41WLX ? station : nullptr;
}

QString inDisplayForm(const QString& version)
{
    const DockingStationHandler* station = wirelessStation();
    return station ? station->getDSVersionString(version) : R9GPSHandler::getFWOutputString(version);
}

QString withVersion(const QString& text, const QString& version)
{
    return replaceFirst(text, u"##version##"_s, version);
}

}  // namespace

DeviceFirmware::DeviceFirmware()
{
    setTitle(LanguageManager::getString(u"DEVICE_FIRMWARE_UPDATE.VIEW_TITLE"_s));
}

void DeviceFirmware::initialize()
{
    // A check leaves the view as it is, and "not connected" would be untrue meanwhile.
    show(View::LoadingData);
    OnlineDeviceScreen::initialize();
}

void DeviceFirmware::onConnectedUnitChanged()
{
    // A computer set into the station while its file downloads changes nothing: only the station is flashed.
    if (_run == Run::None)
        chooseView();
    else if (_run != Run::LoadingFile || _deleteLogsFirst)
        onDeviceChangedInRun();
}

void DeviceFirmware::onDSHandlerChanged()
{
    if (_run != Run::None)
        onDeviceChangedInRun();
    else if (!Session::getInstance().currentDSHandler())
        showWithoutVersion(View::DeviceNotConnected);
    else if (wirelessStation())
        updateViewWithoutUnit();
}

void DeviceFirmware::onUnitDataLoaded()
{
    if (_run == Run::None)
        OnlineDeviceScreen::onUnitDataLoaded();
}

void DeviceFirmware::onFWUPdateRequired()
{
    updateView();
}

void DeviceFirmware::onOnline()
{
    if (_run == Run::None)
        chooseView();
    else
        show(_run == Run::Finished ? View::Complete : View::Progress);
}

void DeviceFirmware::onProgressStarted(const CustomProgressEvent& event)
{
    if (_run == Run::None)
        OnlineDeviceScreen::onProgressStarted(event);
}

void DeviceFirmware::onProgressChanged(const CustomProgressEvent& event)
{
    if (_run == Run::None)
        OnlineDeviceScreen::onProgressChanged(event);
}

void DeviceFirmware::onProgressComplete()
{
    if (_run == Run::None)
        OnlineDeviceScreen::onProgressComplete();
}

void DeviceFirmware::chooseView()
{
    const ApplicationHandler& controller = ApplicationHandler::getInstance();
    if (currentUnit() && (controller.firmwareCheckComplete || controller.loadUnitDataComplete))
        updateView();
    else if (wirelessStation())
        updateViewWithoutUnit();
    else
        showWithoutVersion(currentUnit() ? View::LoadingData : View::DeviceNotConnected);
}

void DeviceFirmware::showWithoutVersion(View view)
{
    setChecking(false);
    _installedFWVersion.clear();
    showVersions();
    header()->setProgress(0);
    show(view);
}

void DeviceFirmware::updateView()
{
    if (_run != Run::None || showIfOffline())
        return;
    const auto unit = currentUnit();
    const bool firmwareUpdateSupported =
        unit && (unit->offers<IDSFirmwareUpdateSupported>() || unit->offers<IFirmwareUpdateSupported>());
    _firmwareUpdateSupported = firmwareUpdateSupported;
    if (firmwareUpdateSupported) {
        check(*unit);
        return;
    }
    // There is no version to be up to date with.
    setChecking(false);
    _installedFWVersion.clear();
    showVersions();
    show(View::Complete);
    header()->setProgress(0);
}

void DeviceFirmware::updateViewWithoutUnit()
{
    if (showIfOffline())
        return;
    _firmwareUpdateSupported = true;
    _tmpUnit = UnitFactory::createUnitFromDSType(wirelessStation()->dsType);
    check(*_tmpUnit);
}

void DeviceFirmware::check(const Unit& unit)
{
    setChecking(true);
    FirmwareUpdateHandler& firmware = FirmwareUpdateHandler::getInstance();
    listen(firmware, &FirmwareUpdateHandler::updatesAvailableChange, &DeviceFirmware::onUpdatesAvailableChange);
    const QString& language = ApplicationHandler::getInstance().initialLanguage;
    if (const auto* docked = unit.as<IDSFirmwareUpdateSupported>())
        firmware.searchForDSUpdate(unit, docked->dockingStationType(), language);
    else
        firmware.searchForUpdates(unit, true, language);
}

void DeviceFirmware::onUpdatesAvailableChange()
{
    const auto unit = unitToUpdate();
    if (!_checking || !unit)
        return;

    // Read only now: a station that has just connected tells its version while the check is out.
    const DockingStationHandler* station = wirelessStation();
    _installedFWVersion = station ? station->getDSVersionString() : inDisplayForm(unit->softwareRevision);

    FirmwareUpdateHandler& firmware = FirmwareUpdateHandler::getInstance();
    if (const auto offer = firmware.offeredUpdate()) {
        _answer = Answer::UpdateOffered;
        _newFw = inDisplayForm(offer->newFirmware);
    } else {
        _answer = firmware.checkFailed() ? Answer::CheckFailed : Answer::UpToDate;
    }
    setChecking(false);
    showVersions();
    if (!showIfOffline())
        OnlineDeviceScreen::updateView();
}

void DeviceFirmware::setChecking(bool checking)
{
    _checking = checking;
    emit changed();
}

void DeviceFirmware::showVersions()
{
    const bool known = currentUnit() && !_installedFWVersion.isEmpty();
    header()->setTextright(known ? LanguageManager::getString(u"DEVICE_FIRMWARE_UPDATE.VERSION"_s) + u' ' +
                                       _installedFWVersion
                                 : QString());
    _newFirmwareAvailableInfo =
        withVersion(LanguageManager::getString(u"DEVICE_FIRMWARE_UPDATE.DESCRIPTION"_s), _newFw);
    _firmwareUpToDate =
        withVersion(LanguageManager::getString(u"DEVICE_FIRMWARE_UPDATE.COMPLETE_TITLE"_s), _installedFWVersion);
    emit changed();
}

std::shared_ptr<Unit> DeviceFirmware::unitToUpdate() const
{
    const auto unit = currentUnit();
    return unit ? unit : _tmpUnit;
}

void DeviceFirmware::setRun(Run run)
{
    _run = run;
    // The updaters lock the menu only once they transfer, which is too late for the deletion before it.
    Session::getInstance().setDownloadMode(run != Run::None);
}

void DeviceFirmware::startFirmwareUpdate()
{
    if (_run != Run::None || _checking || _answer != Answer::UpdateOffered)
        return;
    show(View::Progress);
    // Decided at the tap: a start while the unit still loads deletes nothing, also when the load ends meanwhile.
    _deleteLogsFirst =
        Session::getInstance().currentOnlineUnitHandler() && ApplicationHandler::getInstance().loadUnitDataComplete;
    setRun(Run::LoadingFile);
    ApplicationHandler::getInstance().stopCommunicationTimeout();
    // The rides go only once there is a file that can be flashed: a failed download must cost the rider nothing.
    if (unitToUpdate()->offers<IDSFirmwareUpdateSupported>())
        loadStationFile();
    else
        loadUnitFile();
}

void DeviceFirmware::loadStationFile()
{
    DSFirmwareUpdateHandler& updater = DSFirmwareUpdateHandler::getInstance();
    listen(updater, &DSFirmwareUpdateHandler::progessEvent, &DeviceFirmware::onTransferProgress);
    listen(updater, &DSFirmwareUpdateHandler::updateFileLoaded, &DeviceFirmware::onUpdateFileLoaded);
    listen(updater, &DSFirmwareUpdateHandler::updateError, &DeviceFirmware::onStationError);
    updater.completeCallback = [screen = QPointer(this)] {
        ApplicationHandler::getInstance().resetCommunication();
        if (screen && !screen->wasLeft())
            screen->onFWComplete();
    };
    updater.errorCallback = [screen = QPointer(this)] {
        if (screen && !screen->wasLeft())
            screen->onStationError();
    };
    updater.loadUpdateFile();
}

void DeviceFirmware::loadUnitFile()
{
    FirmwareUpdateHandler& updater = FirmwareUpdateHandler::getInstance();
    listen(updater, &FirmwareUpdateHandler::progessEvent, &DeviceFirmware::onTransferProgress);
    listen(updater, &FirmwareUpdateHandler::updateFileLoaded, &DeviceFirmware::onUpdateFileLoaded);
    listen(updater, &FirmwareUpdateHandler::updateComplete, &DeviceFirmware::onFWComplete);
    listen(updater, &FirmwareUpdateHandler::updateError, &DeviceFirmware::onUnitError);
    updater.loadUpdateFile();
}

void DeviceFirmware::onUpdateFileLoaded()
{
    if (_run != Run::LoadingFile)
        return;
    if (_deleteLogsFirst) {
        setRun(Run::DeletingLogs);
        if (deleteLog())
            return;
    }
    startFWUpdateNow();
}

void DeviceFirmware::onLogDeleted()
{
    header()->setProgress(0);
    afterWithUnit(PAUSE_AFTER_DELETION, [this] { startFWUpdateNow(); });
}

void DeviceFirmware::onDeviceChangedInRun()
{
    // The updater that holds the file, or flashes it, ends the run with its error.
    if (_run == Run::LoadingFile || _run == Run::DeletingLogs || _run == Run::Transferring) {
        FirmwareUpdateHandler::getInstance().onSendTimeout();
        DSFirmwareUpdateHandler::getInstance().onSendTimeout();
    }
}

void DeviceFirmware::startFWUpdateNow()
{
    setRun(Run::Transferring);
    ApplicationHandler::getInstance().stopCommunicationTimeout();
    if (unitToUpdate()->offers<IDSFirmwareUpdateSupported>())
        DSFirmwareUpdateHandler::getInstance().start();
    else
        FirmwareUpdateHandler::getInstance().startUpdate();
}

void DeviceFirmware::onTransferProgress(const CustomProgressEvent& event)
{
    header()->setProgress(event.progress);
}

void DeviceFirmware::onStationError()
{
    stopListeningToUpdaters();
    DSFirmwareUpdateHandler::getInstance().onSendTimeout();
    ApplicationHandler::getInstance().resetCommunication();
    setRun(Run::None);
    onDSHandlerChanged();
}

void DeviceFirmware::onUnitError()
{
    // The error event that comes with this brings the error screen and the reset.
    stopListeningToUpdaters();
    setRun(Run::None);
}

void DeviceFirmware::onFWComplete()
{
    stopListeningToUpdaters();
    setRun(Run::Finished);
    _installedFWVersion = _newFw;
    showVersions();
    show(View::Complete);
    header()->setProgress(0);
    after(PAUSE_BEFORE_RECONNECTING, [this] {
        ApplicationHandler::getInstance().resetCommunication();
        setRun(Run::None);
        chooseView();
    });
}

void DeviceFirmware::stopListeningToUpdaters()
{
    FirmwareUpdateHandler::getInstance().disconnect(this);
    DSFirmwareUpdateHandler::getInstance().disconnect(this);
}

}  // namespace kelvo
