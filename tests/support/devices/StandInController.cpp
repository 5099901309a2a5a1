/*
 * Brings a unit the session has found to the loaded state by following the session's signals. A
 * change of the online unit gives it a handler, starts the watchdog and begins initialisation; the
 * initialised signal then passes on the settings and stops the watchdog. Logged errors and an
 * expired watchdog both lead to the same reset of the communication service.
 */
#include "support/devices/StandInController.h"

#include "communication/DockingStationHandler.h"
#include "communication/HandlerFactory.h"
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/UnitHandler.h"
#include "core/logging/ErrorLogging.h"
#include "model/DataUtils.h"
#include "model/device/Unit.h"

namespace kelvo {
namespace {

using Session = KelvoDeviceCommunicationHandler;

}  // namespace

StandInController::StandInController()
{
    const Session& session = Session::getInstance();
    connect(&session, &Session::currentOnlineUnitChange, this, &StandInController::onUnitChanged);
    connect(&session, &Session::currentOnlineUnitInitialised, this, &StandInController::onUnitLoaded);
    connect(&ErrorLogging::getInstance(), &ErrorLogging::loggingErrorEvent, this, [this] {
        if (resetsOnErrors)
            reset();
    });
}

void StandInController::startWatchdog()
{
    // Each call begins a fresh 60 s: progress at 50 s moves the expiry to 110 s.
    _watchdog = scheduler().after(60s, [this] {
        ++timeouts;
        reset();
    });
}

void StandInController::onUnitChanged()
{
    isUnitLoaded = false;
    stopWatchdog();
    Session& session = Session::getInstance();
    const auto unit = session.currentOnlineUnit();
    if (!unit || !loadsUnits)
        return;

    // The docking station is not scanned while the unit loads; onUnitLoaded starts the scan again.
    if (auto* station = session.currentDSHandler())
        station->stopScanDockingStation();
    UnitHandler* handler = HandlerFactory::getImplementation(unit);
    session.setCurrentOnlineUnitHandler(handler);
    if (!handler)
        return;
    // Progress only prolongs a running watchdog. An event that comes after loading or a reset
    // finds it inactive and must not start it anew.
    connect(handler, &UnitHandler::progessEvent, this, [this] {
        if (_watchdog.isActive())
            startWatchdog();
    });
    // The watchdog starts before the initialisation, so that onUnitLoaded finds it running and can
    // stop it, however soon it is called.
    startWatchdog();
    session.reinitCurrentOnlineUnit();
}

void StandInController::onUnitLoaded()
{
    const Session& session = Session::getInstance();
    if (const auto settings = session.currentOnlineUnit()->currentSettings)
        DataUtils::init(*settings);
    isUnitLoaded = true;
    stopWatchdog();
    if (auto* station = session.currentDSHandler())
        station->startScanDockingStation();
}

void StandInController::reset()
{
    isUnitLoaded = false;
    stopWatchdog();
    Session::getInstance().resetCommunicationService();
}

}  // namespace kelvo
