#pragma once

#include "communication/DeviceEvents.h"
#include "communication/firmware/DSFirmwareUpdateHandler.h"
#include "communication/firmware/FirmwareUpdateHandler.h"
#include "support/devices/DeviceFixture.h"
#include "support/services/TestServices.h"

#include <QStringList>

#include <vector>

namespace kelvo {

using Session = KelvoDeviceCommunicationHandler;
using ProgressRecorder = Recorder<const CustomProgressEvent&>;

/// The frames since the last call, each behind the milliseconds since the one before: "+1000 84 12 0 …". A frame of
/// more than 12 bytes shows only its length. The wireless station's polls can be left out.
QStringList takeTraffic(sim::SimulatedUsbHost& usb, bool withPolls = true);

std::vector<unsigned> percentsOf(const ProgressRecorder& progress);
/// Each notice as "percent index/total".
QStringList noticesOf(const ProgressRecorder& progress);

/// A device session with the web services in reach.
class OnlineDeviceRun : public DeviceRun
{
public:
    OnlineDeviceRun();

    /// Runs the check that fits the current unit and chooses its offer. False when there is none.
    bool findUpdate();

    /// Both start the update and wait for its end, which must be announced exactly once. True for a success.
    bool updateGpsComputer();
    bool updateStation();

    TestServices services{*this};
    FirmwareUpdateHandler& firmware = FirmwareUpdateHandler::getInstance();
    DSFirmwareUpdateHandler& stationFirmware = DSFirmwareUpdateHandler::getInstance();

private:
    void awaitSingleEnding(const std::function<int()>& endings);
};

}  // namespace kelvo
