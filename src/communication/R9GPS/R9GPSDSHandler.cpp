/*
 * Imitates a docking station with a delayed check and a single read. Starting the scan sets a
 * timer, and the check it triggers reports a connected unit without sending anything. Only the
 * request for the unit's information goes over the cable; its reply is verified, decoded and
 * announced. The inherited flag `unitInitialised` lets one reply through and makes later ones do
 * nothing.
 */
#include "communication/R9GPS/R9GPSDSHandler.h"

#include "communication/DockingStations.h"
#include "communication/R9GPS/R9GPSDecoder.h"
#include "communication/R9GPS/R9GPSProtocol.h"
#include "core/debug/Debug.h"
#include "model/device/Unit.h"

namespace kelvo {
namespace {

constexpr auto CHECK_DELAY = 2000ms;

}  // namespace

R9GPSDSHandler::R9GPSDSHandler() : DockingStationHandler(DockingStations::R9GPS) {}

void R9GPSDSHandler::destructor()
{
    DockingStationHandler::destructor();
    // The timer's callback uses this object, so it must not fire after the teardown.
    _check.cancel();
}

void R9GPSDSHandler::loadFromKX(const QString& type)
{
    if (!mayRunLoad(type))
        return;
    if (type == CHECK_UNIT_CONNECTED) {
        emit unitConnectedEvent();
    } else if (type == LOAD_UNIT_INFORMATION) {
        request(LOAD_INITIALINFORMATION_COMMAND, LOAD_INITIALINFORMATION_BYTES_TO_RECEIVE,
                [this](ByteSpan reply) { onUnitInformation(reply); });
    } else {
        Debug::error(u"UNKNOWN COMMAND IN [loadFromKX]"_s);
    }
}

void R9GPSDSHandler::scanDockingStation()
{
    loadFromKX(CHECK_UNIT_CONNECTED);
}

void R9GPSDSHandler::stopScanDockingStation()
{
    DockingStationHandler::stopScanDockingStation();
    _check.cancel();
}

void R9GPSDSHandler::startScanDockingStation()
{
    DockingStationHandler::startScanDockingStation();
    _check = scheduler().after(CHECK_DELAY, [this] { scanDockingStation(); });
}

void R9GPSDSHandler::onUnitInformation(ByteSpan reply)
{
    // Guards against a second announcement when another reply arrives for a unit that is already
    // known.
    if (unitInitialised)
        return;
    const auto unit = decodeUnitInformation(reply);
    // Null stands for a wrong checksum as well as an unsupported model. The specific error has
    // been raised by then, and this general one follows it.
    if (!unit) {
        raiseError(u"ERROR_USB_SERVICE_READ_FAILED"_s);
        return;
    }
    unitInitialised = true;
    emit unitInitialisedEvent({unit});
}

std::shared_ptr<Unit> R9GPSDSHandler::decodeUnitInformation(ByteSpan reply)
{
    // The checksum has to be tested here, since the decoder looks only at the size and the model
    // number of this block.
    const auto block = r9gps::checkedData(reply);
    if (!block) {
        raiseError(u"R9GPSDecoder > invalid checksum"_s);
        return nullptr;
    }
    auto unit = R9GPSDecoder::getInstance().decodeInitialInformation(*block);
    if (unit)
        Debug::debug(u"serial: %1, firmware: %2"_s.arg(unit->serialNumber, unit->softwareRevision));
    else
        raiseError(u"please reconnect your kelvo device"_s);
    return unit;
}

}  // namespace kelvo
