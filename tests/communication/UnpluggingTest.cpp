/*
 * Pulls the plug at one frame after another of each operation. An undisturbed run first records
 * the frames that an operation exchanges. The operation is then repeated in a new Round for each
 * frame and fault, must not announce success, and must leave a session that works once the device
 * is back. Because the recording supplies the frame numbers, an operation has to exchange the same
 * frames each time it is run.
 */
#include "LinkTesting.h"

#include <string>

namespace kelvo {
namespace {

/// Something that the app does with a loaded unit. It gives true when a success was announced.
struct Operation
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    bool isGps = true;
    std::function<bool(OnlineDeviceRun&)> perform;
};

auto writing(const QString& command, DeviceRun::Result result)
{
    // Captured by value, because the returned function is called long after the arguments are
    // gone.
    return [=](OnlineDeviceRun& run) { return run.write(command, result); };
}

std::vector<Operation> operations()
{
    // Five operations for both families and three that belong to one of them make 13 test cases.
    std::vector<Operation> all;
    for (const bool isGps : {true, false}) {
        const std::string family = isGps ? "Gps" : "Wireless";
        // Round has already loaded the unit, so a reset is what makes the load happen again, this
        // time among the recorded frames.
        all.push_back({family + "Load", isGps, [](OnlineDeviceRun& run) {
                           run.session.resetCommunicationService();
                           return run.awaitUnitLoaded();
                       }});
        all.push_back(
            {family + "Download", isGps, [](OnlineDeviceRun& run) { return run.download(run.logs().loadedLogs); }});
        all.push_back(
            {family + "Settings", isGps, writing(u"writeUnitSettings"_s, &UnitHandler::settingsSendComplete)});
        all.push_back(
            {family + "Totals", isGps, writing(u"writeTotalValues"_s, &UnitHandler::sendTotalValuesComplete)});
        all.push_back(
            {family + "Delete", isGps, writing(u"deleteUnitlogData"_s, &UnitHandler::logDeleteCompleteEvent)});
    }
    all.push_back({"Agps", true, writing(u"writeUnitGpsData"_s, &UnitHandler::writeUnitGpsDataComplete)});
    // The update starts only if the search found one; a failed search counts as no success.
    all.push_back(
        {"GpsFirmware", true, [](OnlineDeviceRun& run) { return run.findUpdate() && run.updateGpsComputer(); }});
    all.push_back(
        {"StationFirmware", false, [](OnlineDeviceRun& run) { return run.findUpdate() && run.updateStation(); }});
    return all;
}

/// A fresh world with a loaded unit and an update on offer.
class Round : public OnlineDeviceRun
{
public:
    explicit Round(bool isGps)
    {
        const auto rides = sim::sampleRides(2, 600);
        if (isGps) {
            device = sim::makeGpsComputer(rides);
            // The text 10300 and the pair {1, 3} both name version 1.3 and have to agree.
            services.firmware.offers = {{u"R9GPS"_s, u"10300"_s, sim::sampleGpsFirmware({1, 3}, 4)}};
        } else {
            device = sim::makeDockedComputer(rides);
            services.firmware.offers = {{u"R41WLX"_s, u"10300"_s, sim::sampleStationFirmware({1, 3})}};
        }
        // A constructor cannot use ASSERT_TRUE, which returns from the function it stands in.
        EXPECT_TRUE(plugAndLoad(device));
        // Drops the frames of the load, so that index 0 is the first frame of the operation
        // itself.
        usb.frames.clear();
    }

    /// A station that was left erased shows up in its bootloader, ready for another update.
    void expectWorkingSessionAfterReplug()
    {
        // Gives timeouts still running after the unplugging time to end. Their errors are expected
        // and are cleared; those raised from here on are not.
        runFor(1min);
        errors.clear();
        usb.plug(device);
        runFor(20s);
        // The cast gives null for a GPS computer, which therefore takes the other branch and must
        // load and download.
        if (const auto station = std::dynamic_pointer_cast<sim::DockingStation>(device);
            station && station->inBootloader)
            EXPECT_EQ(session.currentDSHandler()->dsMode, DockingStationHandler::DS_MODE_BOOTLOADER);
        else
            EXPECT_TRUE(controller.isUnitLoaded && download(logs().loadedLogs));
        EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_THAT(device->refusedFrames, testing::IsEmpty());
    }

    // The same object is plugged in again, with whatever state the interrupted operation left in
    // it.
    std::shared_ptr<sim::SimulatedDevice> device;
};

std::vector<sim::WireFrame> undisturbedFrames(const Operation& operation)
{
    Round round(operation.isGps);
    EXPECT_TRUE(operation.perform(round));
    return round.usb.frames;
}

/// Of a long run of like frames, AGPS blocks or firmware lines, those at either end stand for the rest.
bool isDeepInARun(const std::vector<sim::WireFrame>& frames, std::size_t index)
{
    // With up to 100 frames the margin equals their number, so the first condition below fails and
    // no frame is skipped. In a longer recording a frame is skipped if the two on either side have
    // its length: of a run from 10 to 109, frames 12 to 107 are left out.
    const std::size_t margin = frames.size() > 100 ? 2 : frames.size();
    // Both bounds must be checked before subspan, which has undefined behaviour outside the span.
    return index >= margin && index + margin < frames.size() &&
           std::ranges::all_of(std::span(frames).subspan(index - margin, 2 * margin + 1),
                               [&](const auto& frame) { return frame.bytes.size() == frames[index].bytes.size(); });
}

class Unplugging : public testing::TestWithParam<Operation>
{
};

TEST_P(Unplugging, AtAnyFrameGivesNoSuccessAndAWorkingSessionAfterTheReplug)
{
    const std::vector<sim::WireFrame> frames = undisturbedFrames(GetParam());
    // Without frames the loop would pass and have tested nothing.
    ASSERT_FALSE(frames.empty());
    // Stops at the first frame that fails, after both of its faults have been tried.
    for (std::size_t index = 0; index < frames.size() && !HasFailure(); ++index) {
        for (const sim::Fault fault : {sim::Fault::Unplug, sim::Fault::UnplugInReply}) {
            // A last frame that needs no reply has done its work once it is out.
            const bool comesTooLate =
                fault == sim::Fault::UnplugInReply && index + 1 == frames.size() && frames[index].reply.empty();
            if (comesTooLate || isDeepInARun(frames, index))
                continue;
            SCOPED_TRACE(testing::Message() << "frame " << index << ", fault " << static_cast<int>(fault));
            Round round(GetParam().isGps);
            // The recording counts from 0 and failFrame from 1.
            round.usb.failFrame(static_cast<int>(index) + 1, fault);
            EXPECT_FALSE(GetParam().perform(round));
            round.expectWorkingSessionAfterReplug();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Unplugging, testing::ValuesIn(operations()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kelvo
