/*
 * Runs the session against a simulated docking station with a wireless computer and checks the
 * frames sent, the gaps between them, and the lists and errors that result. A test plugs the
 * station in, waits for the first load and then gives commands through the unit's handler, often
 * after setting a fault or changing the simulated computer. The frames gather in `usb.frames`,
 * which a test empties before the part it wants to compare.
 */
#include "LinkTesting.h"
#include "model/device/activity/Activity.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/totalvalues/TotalsR41WLX.h"

#include <algorithm>

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Start of the request that reads the totals, used to match frames by prefix.
const Bytes TOTALS_READ{239, 0, 7};

class WirelessHandler : public DeviceFixture
{
public:
    // Runs after the test body while `station` still exists, so a frame that the station refused
    // fails the test even if its own checks passed.
    ~WirelessHandler() override { EXPECT_THAT(station->refusedFrames, IsEmpty()); }

    bool writeSettings()
    {
        return write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete);
    }
    bool writeTotals()
    {
        return write(UnitHandler::WRITE_TOTAL_VALUES_TO_DEVICE, &UnitHandler::sendTotalValuesComplete);
    }
    bool loadTotals() { return load(UnitHandler::LOAD_TOTAL_VALUES_FROM_DEVICE, &UnitHandler::totalsLoadComplete); }

    // `computer` is initialised from `station`, so the order of these two members matters. It
    // holds a share of its own, which keeps the computer alive when a test clears
    // `station->computer`.
    std::shared_ptr<sim::DockingStation> station = sim::makeDockedComputer(sim::sampleRides(3, 30));
    std::shared_ptr<sim::WirelessComputer> computer = station->computer;
};

TEST_F(WirelessHandler, TheStationIsAskedOnceAndThenPolled)
{
    ASSERT_TRUE(plugAndLoad(station));
    runFor(6s);
    // The last byte of the ten-byte requests is one more than the sum of the others, modulo 256:
    // 239 + 1 + 3 + 1 + 89 + 1 = 334, plus 1 is 335, which leaves 79.
    EXPECT_THAT(takeTraffic(usb),
                ElementsAre("247", "+0 245", "+0 244", "+0 254", "+0 239 0 6 0 0 0 0 0 0 246", "+0 254",
                            "+1000 239 0 7 0 0 0 0 0 0 247", "+0 254", "+0 239 0 15 0 0 0 0 0 0 255", "+0 254",
                            "+1500 239 1 3 1 0 0 89 1 0 79", "+0 254", "+3000 244", "+3000 244"));
    EXPECT_EQ(unit().GUID(), "R4.1WLX_4100567890");
    EXPECT_EQ(unit().softwareRevision, "ver 3 type:1");

    usb.unplug(station);
    ASSERT_TRUE(plugAndLoad(station));
    // After replugging, the traffic starts with the poll 244 instead of 247 and 245: the session
    // still holds what it learned about the station.
    EXPECT_THAT(takeTraffic(usb).mid(0, 2), ElementsAre("244", "+0 254"));
    EXPECT_EQ(session.currentDSHandler()->getDSVersionString(), "1.2");
}

TEST_F(WirelessHandler, AnUnknownModeOrVersionIsAskedAgainAfterThePollInterval)
{
    station->version = {0, 0};
    // The spoiled first reply makes 247 go out again, and the version {0, 0} does the same to 245.
    // The four frames span six seconds, so the run ends before another repeat.
    usb.failFrame(1, sim::Fault::Corrupt);
    usb.plug(station);
    runFor(8s);
    EXPECT_THAT(takeTraffic(usb), ElementsAre("247", "+3000 247", "+0 245", "+3000 245"));
}

TEST_F(WirelessHandler, AStationInItsBootloaderIsNotPolled)
{
    station->inBootloader = true;
    usb.plug(station);
    runFor(1min);
    EXPECT_THAT(takeTraffic(usb), ElementsAre("247"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WirelessHandler, UnitsComeAndGoWhileTheStationStays)
{
    ASSERT_TRUE(plugAndLoad(station));
    const Recorder changes(session, &Session::currentOnlineUnitChange);
    // The station stays plugged in, so the session has to learn of the loss from its polls. It
    // must announce one change, not one for each poll that finds no computer.
    station->computer = nullptr;
    runFor(20s);
    EXPECT_EQ(session.currentOnlineUnit(), nullptr);
    EXPECT_EQ(changes.count(), 1);

    station->computer = std::make_shared<sim::WirelessComputer>(0);
    ASSERT_TRUE(awaitUnitLoaded());
    EXPECT_EQ(unit().serialNumber, "XXX123456");
    EXPECT_THAT(logs().loadedLogs, IsEmpty());
}

TEST(WirelessStation, TakenAwayWhileTheAnswerToAReadIsHandledIsLetGoWithoutAnError)
{
    // The app hears of the loss only after the answer, which the computer's identity is then asked to confirm.
    for (const Bytes& read :
         {Bytes{239, 0, 6}, Bytes{239, 0, 7}, Bytes{239, 0, 15}, Bytes{239, 1, 3}, Bytes{239, 1, 4}}) {
        SCOPED_TRACE(int{read[2]});
        DeviceRun run;
        const auto station = sim::makeDockedComputer(sim::sampleRides(3, 30));
        const bool inDownload = read[2] == 4;
        // A log read needs a loaded unit. The other four reads belong to the first load, so there
        // the station is plugged in after the listener is connected.
        if (inDownload) {
            ASSERT_TRUE(run.plugAndLoad(station));
        }
        bool taken = false;
        QObject::connect(&run.session, &DeviceCommunicationHandler::usbComplete, [&](const DeviceDataCompleteEvent&) {
            // The last frame sent is taken as the request being answered. Comparing the prefix
            // alone leaves the address and length open, and `taken` keeps a later answer from
            // unplugging twice.
            const Bytes& frame = run.usb.frames.back().bytes;
            if (!taken && frame.size() >= read.size() && std::equal(read.begin(), read.end(), frame.begin())) {
                taken = true;
                run.usb.unplug(station);
            }
        });
        if (inDownload) {
            EXPECT_FALSE(run.download(run.logs().loadedLogs));
        } else {
            run.usb.plug(station);
        }
        run.runFor(1min);

        EXPECT_TRUE(taken);
        EXPECT_EQ(run.session.currentOnlineUnit(), nullptr);
        EXPECT_THAT(run.errors + run.warnings, IsEmpty());
    }
}

TEST_F(WirelessHandler, UnitInformationThatTheStationMarksAsBadGivesNoUnit)
{
    controller.resetsOnErrors = false;
    computer->unitInformation[0] = 1;
    computer->unitInformation[1] = 161;
    usb.plug(station);
    runFor(2s);
    EXPECT_EQ(session.currentOnlineUnit(), nullptr);
    EXPECT_THAT(errors, ElementsAre("R41WLXDSHandler > decodeUnitInformation: invalid checksum"));
    EXPECT_THAT(warnings, ElementsAre("The device information could not be read."));
}

TEST_F(WirelessHandler, LogsAreReadInPackages)
{
    ASSERT_TRUE(plugAndLoad(station));
    const ActivityList all = logs().loadedLogs;
    // Both ends count: 4096 to 12387 is 8292 bytes, read as two packages of 4096 and one of 100.
    // The second log has exactly 4096 bytes and needs one package.
    all[0]->startAdress = 4096;
    all[0]->stopAdress = 4096 + 2 * 4096 + 99;
    all[1]->startAdress = 4096;
    all[1]->stopAdress = 8191;
    const ProgressRecorder progress(handler(), &UnitHandler::progessEvent);
    usb.frames.clear();

    ASSERT_TRUE(download({all[0], all[1]}));
    ASSERT_TRUE(download({}));
    // After 239 1 4 come three bytes of address and three of length, lowest first: 0 48 0 is 48 ×
    // 256 = 12288, and 100 0 0 is 100.
    EXPECT_THAT(takeTraffic(usb, false),
                ElementsAre("254", "+0 239 1 4 0 16 0 0 16 0 21", "+0 254", "+3000 239 1 4 0 32 0 0 16 0 37", "+0 254",
                            "+3000 239 1 4 0 48 0 100 0 0 137", "+0 254", "+3000 239 1 4 0 16 0 0 16 0 21", "+0 254"));
    // The percentage counts packages within one log: 1 of 3 gives 33, 2 of 3 gives 66. The empty
    // download sends nothing but still reports 100 1/1.
    EXPECT_THAT(noticesOf(progress), ElementsAre("33 1/2", "66 1/2", "100 1/2", "100 2/2", "100 1/1"));
}

TEST_F(WirelessHandler, ADownloadAndThePollsShareASlowLink)
{
    computer->addRide({.samples = 2000});
    usb.replyDelay = 1700ms;
    ASSERT_TRUE(plugAndLoad(station));
    ASSERT_TRUE(download(logs().loadedLogs));
    EXPECT_EQ(logs().decodedLogs, logs().loadedLogs);
    EXPECT_EQ(logs().decodedLogs.last()->entries.size(), 2001U);

    // The loss can be noticed only if the polls go on after the download, so this catches a
    // download that leaves them stopped.
    station->computer = nullptr;
    runFor(10s);
    EXPECT_EQ(session.currentOnlineUnit(), nullptr) << "the polling has stopped";
    EXPECT_THAT(errors + warnings, IsEmpty());
}

TEST_F(WirelessHandler, ADamagedHeaderOrLogFailsAlone)
{
    computer->addRide({});
    computer->damageHeader(0);
    ASSERT_TRUE(plugAndLoad(station));
    const ActivityList all = logs().loadedLogs;
    // Three sample rides and the added one, less the one with the damaged header.
    ASSERT_EQ(all.size(), 3);
    // This log shrinks to three bytes, and the last one ends before it starts. Both land in the
    // list of failures without raising an error.
    all[0]->stopAdress = all[0]->startAdress + 2;
    all[2]->stopAdress = 0;

    ASSERT_TRUE(download(all));
    EXPECT_THAT(logs().decodedLogs, ElementsAre(all[1]));
    EXPECT_THAT(logs().failedLogs, ElementsAre(all[0], all[2]));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WirelessHandler, SettingsAndTotalsAreWrittenAndReadBack)
{
    ASSERT_TRUE(plugAndLoad(station));
    unit().currentSettings->as<SettingsR41WLX>()->age = 52;
    unit().currentTotals->as<TotalsR41WLX>()->totalDistance2 = 1234;
    usb.frames.clear();

    const QDateTime now = clock.now();
    handler().sendToKX(UnitHandler::WRITE_UNIT_CLOCK);
    ASSERT_TRUE(writeSettings());
    ASSERT_TRUE(writeTotals());
    // Three commands leave two long frames, and the clock is set all the same.
    EXPECT_THAT(takeTraffic(usb, false), ElementsAre("254", "+0 [49]", "+1000 254", "+0 [79]"));
    EXPECT_EQ(computer->clockSetTo.value().toSecsSinceEpoch(), now.toSecsSinceEpoch());

    usb.unplug(station);
    ASSERT_TRUE(plugAndLoad(station));
    EXPECT_EQ(unit().currentSettings->as<SettingsR41WLX>()->age, 52);
    EXPECT_EQ(unit().currentTotals->as<TotalsR41WLX>()->totalDistance2, 1234);
}

TEST_F(WirelessHandler, ADeletionEmptiesTheUnitAndTheList)
{
    ASSERT_TRUE(plugAndLoad(station));
    usb.frames.clear();
    ASSERT_TRUE(write(UnitHandler::DELETE_UNIT_LOG_DATA_FROM_DEVICE, &UnitHandler::logDeleteCompleteEvent));
    // Polls are included here, so the list also shows that neither a poll nor a new header read
    // comes before the completion.
    EXPECT_THAT(takeTraffic(usb), ElementsAre("254", "+0 240 2"));
    EXPECT_EQ(computer->logCount(), 0);
    EXPECT_THAT(logs().loadedLogs, IsEmpty());
}

TEST_F(WirelessHandler, ARefusedWriteIsNotAnnouncedAsComplete)
{
    controller.resetsOnErrors = false;
    ASSERT_TRUE(plugAndLoad(station));
    // One fault for each write. If the settings were sent again after their failure, they would
    // use up the second fault and the totals would go through.
    usb.failFramesStartingWith({238}, sim::Fault::Corrupt, 2);

    EXPECT_FALSE(writeSettings());
    ASSERT_TRUE(awaitUnitLoaded());
    EXPECT_FALSE(writeTotals());
    EXPECT_THAT(errors, ElementsAre("onLoadedSetSettings: invalid checksum", "onLoadedSetTotals: invalid checksum"));
}

TEST_F(WirelessHandler, RefusedSettingsAreNeitherAnnouncedNorWrittenBack)
{
    controller.resetsOnErrors = false;
    ASSERT_TRUE(plugAndLoad(station));
    const Recorder loads(handler(), &UnitHandler::settingsLoadedFromUnitComplete);
    usb.failFrame(1, sim::Fault::Corrupt);
    handler().loadFromKX(UnitHandler::LOAD_UNIT_SETTINGS_FROM_DEVICE);
    runFor(2s);
    EXPECT_EQ(loads.count(), 0);

    // The refused load leaves no good settings to send, so the write must fail; the untouched
    // clock shows that none reached the computer.
    EXPECT_FALSE(writeSettings());
    EXPECT_EQ(computer->clockSetTo, std::nullopt);
}

TEST_F(WirelessHandler, BadTotalsAreReadThreeMoreTimesInEachLoad)
{
    ASSERT_TRUE(plugAndLoad(station));
    // A load makes up to four tries, so three spoiled replies are followed by a good one. The
    // second round would fail if tries were counted on from the first.
    for (int round = 0; round < 2; ++round) {
        usb.failFramesStartingWith(TOTALS_READ, sim::Fault::Corrupt, 3);
        ASSERT_TRUE(loadTotals());
    }
    EXPECT_THAT(errors, IsEmpty());

    // The fourth spoiled reply uses up the last try, and a single error is reported for the whole
    // load.
    usb.failFramesStartingWith(TOTALS_READ, sim::Fault::Corrupt, 4);
    EXPECT_FALSE(loadTotals());
    EXPECT_THAT(errors, ElementsAre("R41WLXDecoder > decodeTotals: invalid data"));
}

}  // namespace
}  // namespace kelvo
