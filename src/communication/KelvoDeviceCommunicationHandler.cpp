/*
 * Keeps the state of one device session: the connected station, the unit in it, the handler that
 * serves the unit, and how far the unit's first load has come. A connection event leads to a scan
 * of the station, and the unit that the scan identifies becomes the current one. The load is a
 * chain of three requests in which the result signal of one sends the next. When the unit or the
 * station goes, the same release code drops pending results, clears the load flags and marks the
 * unit offline. Setters emit only on a real change, and after the new value is stored.
 */
#include "communication/KelvoDeviceCommunicationHandler.h"

#include "communication/HandlerFactory.h"
#include "model/device/Unit.h"
#include "model/device/UnitInterfaces.h"
#include "platform/RunScope.h"

#include <utility>

namespace kelvo {

using Session = KelvoDeviceCommunicationHandler;

KelvoDeviceCommunicationHandler& KelvoDeviceCommunicationHandler::getInstance()
{
    return RunScope::instance<Session>();
}

KelvoDeviceCommunicationHandler::KelvoDeviceCommunicationHandler()
{
    setInstance(*this);
    startServices();
}

void KelvoDeviceCommunicationHandler::startServices()
{
    // Being the first to subscribe, the session has its station handler ready for all later listeners.
    connect(this, &Session::deviceConnected, this, &Session::onDeviceConnected);
    connect(this, &Session::deviceDisconnected, this, &Session::endSession);
    initCommunicationServices();
}

void KelvoDeviceCommunicationHandler::setCurrentDSHandler(DockingStationHandler* handler)
{
    // `std::exchange` stores first, so listeners already read the new station. A station that was
    // deleted meanwhile reads as null, and setting null after that emits nothing.
    if (std::exchange(_currentDSHandler, handler) != handler)
        emit currentDSHandlerChange();
}

void KelvoDeviceCommunicationHandler::setCurrentOnlineUnit(std::shared_ptr<Unit> unit)
{
    // Compares objects, not devices: a second `Unit` object for the same device counts as a change
    // and is announced.
    if (_currentOnlineUnit == unit)
        return;
    _currentOnlineUnit = std::move(unit);
    emit currentOnlineUnitChange();
}

void KelvoDeviceCommunicationHandler::setCurrentOnlineUnitHandler(UnitHandler* handler)
{
    // Passing the handler that is already set must not release it, as it stays in use. The old one
    // loses its connection first, so nothing it emits during its release reaches `onUnitSwapped`.
    if (_currentOnlineUnitHandler && _currentOnlineUnitHandler != handler) {
        disconnect(_currentOnlineUnitHandler, &UnitHandler::unitSwapped, this, &Session::onUnitSwapped);
        _currentOnlineUnitHandler->destructor();
    }
    _currentOnlineUnitHandler = handler;
    if (handler)
        connect(handler, &UnitHandler::unitSwapped, this, &Session::onUnitSwapped, Qt::UniqueConnection);
}

void KelvoDeviceCommunicationHandler::onUnitSwapped()
{
    // For the wireless station this also restarts a scan that was stopped for the load, so that
    // the new unit is found.
    if (_currentDSHandler)
        _currentDSHandler->forgetUnit();
}

void KelvoDeviceCommunicationHandler::setDownloadMode(bool enabled)
{
    if (std::exchange(_downloadMode, enabled) != enabled)
        emit downloadModeChanged();
}

void KelvoDeviceCommunicationHandler::setFWUpdateMode(bool enabled)
{
    if (std::exchange(_firmwareUpdateMode, enabled) != enabled)
        emit firmwareUpdateModeChanged();
}

bool KelvoDeviceCommunicationHandler::isOperationRunning() const
{
    return _currentOnlineUnitHandler && _currentOnlineUnitHandler->isOperationRunning();
}

void KelvoDeviceCommunicationHandler::onDeviceConnected(const DeviceConnectionEvent& event)
{
    DockingStationHandler* station = HandlerFactory::getImplementationFromDS(event.dockingStation);
    if (!station)
        return;
    // The port is set before the station is announced, so that listeners to
    // `currentDSHandlerChange` can use it at once.
    station->setPort(event.usbPort);
    setCurrentDSHandler(station);
    // A listener to the change just announced may have ended the session, which releases this
    // station.
    if (station->isReleased())
        return;

    if (_firmwareUpdateMode) {
        station->stopScanDockingStation();
        return;
    }
    // If the factory hands out the same handler at the next connection, `Qt::UniqueConnection`
    // keeps `onUnitDisconnected` from running twice per event.
    connect(station, &DockingStationHandler::unitDisconnectedEvent, this, &Session::onUnitDisconnected,
            Qt::UniqueConnection);
    // Has to precede the scan, whose outcome arrives as the signal that is subscribed to here.
    listenForUnit();
    station->scanDockingStation();
}

void KelvoDeviceCommunicationHandler::listenForUnit()
{
    connect(_currentDSHandler, &DockingStationHandler::unitInitialisedEvent, this, &Session::onUnitInitialised,
            Qt::UniqueConnection);
}

void KelvoDeviceCommunicationHandler::onUnitInitialised(const UnitEvent& event)
{
    // From here on further identifications are ignored until `onUnitDisconnected` listens again,
    // so the current unit isn't replaced while it sits in the station.
    disconnect(_currentDSHandler, &DockingStationHandler::unitInitialisedEvent, this, nullptr);
    setCurrentOnlineUnit(event.unit);
}

// The wireless station emits its event after every poll that finds no unit, so this runs again and
// again while the station is empty. It then finds nothing to release, and the unique connection in
// `listenForUnit` doesn't pile up.
void KelvoDeviceCommunicationHandler::onUnitDisconnected()
{
    listenForUnit();
    // Needs the unit to be still set, because it marks that unit offline. Only then may the
    // pointer be cleared.
    releaseUnit();
    setCurrentOnlineUnit(nullptr);
}

void KelvoDeviceCommunicationHandler::reinitCurrentOnlineUnit()
{
    // `loadRequiredUnitData` doesn't clear the flags itself. Without this step those of the
    // previous load would count for the new one.
    forgetLoadedData();
    loadRequiredUnitData();
}

void KelvoDeviceCommunicationHandler::loadRequiredUnitData()
{
    if (!_currentOnlineUnit)
        return;
    setCurrentOnlineUnitHandler(HandlerFactory::getImplementation(_currentOnlineUnit));
    if (!_currentOnlineUnitHandler || !_currentDSHandler)
        return;
    _currentOnlineUnitHandler->setPort(_currentDSHandler->port());
    // A listener may drop the unit's handler here, which is why `load` tests the pointer again.
    emit startEvent({});
    load(UnitHandler::LOAD_UNIT_SETTINGS_FROM_DEVICE, &UnitHandler::settingsLoadedFromUnitComplete,
         &Session::onSettingsLoaded);
}

// Sends one request of the chain and names the step that its result triggers. If the result never
// comes, the chain rests here until a new load or a release.
void KelvoDeviceCommunicationHandler::load(const QString& type, UnitSignal result, LoadStep next)
{
    if (!_currentOnlineUnitHandler)
        return;
    // Drops the wait for an earlier request, so that its late result can't start a second chain
    // beside this one.
    disconnect(_loadResult);
    // Connected before the request goes out, so that even an immediate result is caught. The
    // single shot keeps later loads of the same data from moving the chain on.
    _loadResult = connect(_currentOnlineUnitHandler, result, this, next, Qt::SingleShotConnection);
    _currentOnlineUnitHandler->loadFromKX(type);
}

void KelvoDeviceCommunicationHandler::onSettingsLoaded()
{
    _deviceSettingsInitialised = true;
    load(UnitHandler::LOAD_TOTAL_VALUES_FROM_DEVICE, &UnitHandler::totalsLoadComplete, &Session::onTotalsLoaded);
}

void KelvoDeviceCommunicationHandler::onTotalsLoaded()
{
    _deviceTotalsInitialised = true;
    load(UnitHandler::LOAD_UNIT_LOG_DATA_HEADER_FROM_DEVICE, &UnitHandler::pageHeaderChange,
         &Session::onPageHeadersLoaded);
}

void KelvoDeviceCommunicationHandler::onPageHeadersLoaded()
{
    _pageHeaderInitialised = true;
    if (checkUnitIfInitalised())
        emit currentOnlineUnitInitialised();
}

bool KelvoDeviceCommunicationHandler::checkUnitIfInitalised()
{
    if (_currentOnlineUnitHandler)
        emit _currentOnlineUnitHandler->progessEvent({.progress = 50});
    // Tested only after the progress event, since a listener may have removed the unit.
    if (!_currentOnlineUnit)
        return false;
    // A unit that keeps no logs has no headers to wait for; for it the settings decide alone.
    const bool hasHeaders = _pageHeaderInitialised || !_currentOnlineUnit->offers<ILogList>();
    _currentOnlineUnit->isOnline = _deviceSettingsInitialised && hasHeaders;
    return _currentOnlineUnit->isOnline;
}

void KelvoDeviceCommunicationHandler::forgetLoadedData()
{
    // Without this a result still under way could set a flag again after the reset.
    disconnect(_loadResult);
    _deviceSettingsInitialised = false;
    _deviceTotalsInitialised = false;
    _pageHeaderInitialised = false;
}

void KelvoDeviceCommunicationHandler::releaseUnit()
{
    forgetLoadedData();
    setCurrentOnlineUnitHandler(nullptr);
    if (_currentOnlineUnit)
        _currentOnlineUnit->isOnline = false;
}

void KelvoDeviceCommunicationHandler::endSession()
{
    // Everything is released before anything is announced: a listener may well reset the session once more.
    if (_currentDSHandler) {
        // Cuts all signals from the station to the session first, so that its release can't call
        // back into a session that is half taken down.
        _currentDSHandler->disconnect(this);
        _currentDSHandler->destructor();
    }
    releaseUnit();
    // A nested `endSession` from a listener finds station and handler already gone and clears the
    // unit. The next line then sees no change and emits nothing more.
    setCurrentDSHandler(nullptr);
    setCurrentOnlineUnit(nullptr);
}

void KelvoDeviceCommunicationHandler::resetCommunicationService()
{
    endSession();
    DeviceCommunicationHandler::resetCommunicationService();
}

}  // namespace kelvo
