/*
 * Runs the app's device session on the libusb host and the emulated port, from plugging in through
 * loading the unit to downloading its logs. Traffic is awaited in real time, while steps of
 * virtual time let the session's own delays pass. The main scenario breaks a download off by
 * unplugging and then expects a complete one after a replug.
 */
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/UnitHandler.h"
#include "model/device/Unit.h"
#include "model/device/UnitInterfaces.h"
#include "model/device/activity/Activity.h"
#include "platform/LibusbHost.h"
#include "sim/devices/SampleDevices.h"
#include "support/devices/StandInController.h"
#include "usb/UsbFixture.h"

namespace kelvo {
namespace {

/// The device session on the real USB host.
class UsbSessionTest : public UsbFixture
{
protected:
    static constexpr int SAMPLES = 500;

    bool plugAndLoad(const std::shared_ptr<sim::SimulatedDevice>& device)
    {
        // Set up before plugging in, so that the first notice is not missed.
        const Recorder notices(host, &UsbHost::status);
        bus.plug(device);
        // Virtual time stands still until the host has reported something; only then does it run
        // in steps for the session to load the unit.
        return serveUntil([&] { return notices.count() > 0; }) &&
               serveUntil([&] { return controller.isUnitLoaded; }, 100ms);
    }

    ILogList& logs() const { return *session.currentOnlineUnit()->as<ILogList>(); }

    void startDownload()
    {
        logs().logsToDecode = logs().loadedLogs;
        session.currentOnlineUnitHandler()->loadFromKX(UnitHandler::LOAD_UNIT_LOG_DATA_FROM_DEVICE);
    }

    void expectToSurviveAnUnpluggingInMidReply(const std::shared_ptr<sim::SimulatedDevice>& device)
    {
        ASSERT_TRUE(plugAndLoad(device));
        const Recorder interrupted(*session.currentOnlineUnitHandler(), &UnitHandler::logsLoadedFromUnitComplete);
        // Sixteen packets of 64 bytes arrive before the device falls silent.
        bus.stallAfter(1024);
        startDownload();
        ASSERT_TRUE(serveUntil([&] { return bus.hasStalled(); }, 100ms));
        bus.unplug();
        ASSERT_TRUE(serveUntil([&] { return !session.currentOnlineUnit() && host.getAttachedDevices() == u"[]"; }));
        // Gives any timeout left over from the broken download the time to run out; none may
        // report the logs as loaded.
        clock.advance(1min);
        EXPECT_EQ(interrupted.count(), 0);

        ASSERT_TRUE(plugAndLoad(device));
        startDownload();
        ASSERT_TRUE(serveUntil([&] { return !logs().decodedLogs.empty(); }, 100ms));
        // One entry more than the samples: 501 for 500.
        EXPECT_EQ(logs().decodedLogs.front()->entries.size(), SAMPLES + 1U);
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    // Members are initialized in this order, so the host and the controller are provided before
    // the session is fetched.
    UsbHost& host = RunScope::provide<UsbHost, LibusbHost>();
    StandInController& controller = RunScope::provide<StandInController>();
    KelvoDeviceCommunicationHandler& session = KelvoDeviceCommunicationHandler::getInstance();
};

TEST_F(UsbSessionTest, TheGpsComputerIsReadAgainAfterAnUnpluggingInMidReply)
{
    expectToSurviveAnUnpluggingInMidReply(sim::makeGpsComputer({{.samples = SAMPLES}}));
}

TEST_F(UsbSessionTest, TheWirelessComputerIsReadAgainAfterAnUnpluggingInMidReply)
{
    expectToSurviveAnUnpluggingInMidReply(sim::makeDockedComputer({{.samples = SAMPLES}}));
}

TEST_F(UsbSessionTest, ADeviceThatCannotBeOpenedGivesTheUserOneError)
{
    bus.plug(sim::makeGpsComputer({}));
    bus.occupy();
    ASSERT_TRUE(serveUntil([&] { return !errors.empty(); }, 100ms));
    // A further attempt within this minute would show up as a second error.
    clock.advance(1min);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0].toStdString(), testing::HasSubstr("Another program is using the USB device"));
}

}  // namespace
}  // namespace kelvo
