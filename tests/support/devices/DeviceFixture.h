#pragma once

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/UnitHandler.h"
#include "model/device/Unit.h"
#include "model/device/UnitInterfaces.h"
#include "sim/devices/SampleDevices.h"
#include "sim/devices/SimulatedUsbHost.h"
#include "support/RunFixture.h"
#include "support/devices/StandInController.h"

#include <memory>

namespace kelvo {

/// A run with the real device session on a simulated USB host. It is apart from GoogleTest's fixture so that a loop
/// can make a fresh one for each of its rounds.
///
///     const auto gps = sim::makeGpsComputer();
///     ASSERT_TRUE(plugAndLoad(gps));
///     usb.failFrame(5, sim::Fault::Unplug);
///     EXPECT_FALSE(write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete));
class DeviceRun : public TestRun
{
public:
    using Result = void (UnitHandler::*)();

    DeviceRun();

    /// Plugs the device in and waits until its unit is loaded.
    [[nodiscard]] bool plugAndLoad(const std::shared_ptr<sim::SimulatedDevice>& device);
    [[nodiscard]] bool awaitUnitLoaded(std::chrono::milliseconds limit = 2min);

    /// These give the command to the current unit's handler and wait for its result signal, with the watchdog running.
    /// False when the unit goes away or the watchdog runs out first.
    [[nodiscard]] bool load(const QString& command, Result result);
    [[nodiscard]] bool write(const QString& command, Result result);
    [[nodiscard]] bool download(const ActivityList& chosenLogs);

    /// The current unit, its handler and its logs. They throw when there is none, which fails the test.
    Unit& unit() const;
    UnitHandler& handler() const;
    ILogList& logs() const;

    sim::SimulatedUsbHost& usb;
    KelvoDeviceCommunicationHandler& session;
    StandInController& controller;

private:
    bool perform(void (UnitHandler::*issue)(const QString&), const QString& command, Result result);
};

class DeviceFixture : public testing::Test, public DeviceRun
{
};

}  // namespace kelvo
