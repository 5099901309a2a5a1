/*
 * Drives a device screen through uploads, deletions, log loads and AGPS transfers against
 * simulated units, and checks what reaches the unit, the hooks and the user. A test plugs in a
 * unit, asks the active probe for operations and lets the clock run. An operation asked for while
 * another is under way waits its turn, and is dropped if its screen is left meanwhile. One already
 * started goes on after its screen has gone, but calls no hook. A write that gets no answer ends
 * in TIMEOUT after about 60 seconds.
 */
#include "ShellFixture.h"
#include "communication/UnitHandler.h"
#include "core/NetworkCommunicationHandler.h"
#include "model/device/Unit.h"
#include "model/device/UnitR9GPS.h"
#include "sim/devices/DockingStation.h"
#include "sim/devices/GpsComputer.h"
#include "sim/devices/SampleDevices.h"
#include "support/Recorder.h"

namespace kelvo {
namespace {

class DeviceScreen : public ShellFixture
{
protected:
    DeviceScreen() { start(); }

    // Looks the unit up afresh on each call, so the result follows a change of unit. It is
    // dereferenced unchecked, so a unit has to be connected first.
    ILogList& logs() const { return *session.currentOnlineUnit()->as<ILogList>(); }

    const std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer(sim::sampleRides(3, 60));
    const std::shared_ptr<sim::DockingStation> station = sim::makeDockedComputer(sim::sampleRides(3, 60));
};

// Three logs count 300 points and the export 60, so the total is 360. Log 2 at 40 gives 100 + 40 =
// 140, and once the logs are done 300 / 360 shows as 83.
TEST_F(DeviceScreen, CountsAHundredPointsPerLogBesideThoseOfTheExport)
{
    ASSERT_TRUE(plugAndLoad(station));
    ProbeScreen& screen = probe();
    EXPECT_EQ(screen.progress(), 0);
    screen.exportTotal = 60;
    screen.loadLogsFromDecive(logs().loadedLogs);
    screen.onLoadFromDeviceProgress({.progress = 40, .index = 2, .total = 3});
    EXPECT_EQ(screen.progressCurrent, 140);

    runFor(5min);
    EXPECT_EQ(hooks, QStringList{u"loaded"_s});
    EXPECT_EQ(logs().decodedLogs, logs().loadedLogs);
    EXPECT_EQ(screen.progress(), 83);

    // 100 / 97 * 97 falls short of 100 in real numbers.
    screen.progressTotal = screen.progressCurrent = 97;
    EXPECT_EQ(screen.progress(), 100);
}

TEST_F(DeviceScreen, ALogLoadWithoutAUnitGoesBackAndLeavesNothingLocked)
{
    views.showScreen(UPLOAD);
    session.setDownloadMode(true);
    // With back navigation off a plain goBack() is refused, so reaching LIST shows that the load
    // leaves the screen regardless.
    probe().setHasBackwardNavigation(false);
    probe().loadLogsFromDecive({});
    runFor(2min);
    EXPECT_EQ(views.activeScreenID(), LIST);
    EXPECT_TRUE(drawer->mainButtonEnabled());
    EXPECT_FALSE(probe().updloadSettingsToDevice());
}

TEST_F(DeviceScreen, TheWirelessTotalsFollowTwoSecondsAfterTheSettingsAlsoWhenTheScreenWasLeft)
{
    ASSERT_TRUE(plugAndLoad(station));
    const Recorder settings(*session.currentOnlineUnitHandler(), &UnitHandler::settingsSendComplete);
    const Recorder totals(*session.currentOnlineUnitHandler(), &UnitHandler::sendTotalValuesComplete);
    probe().updloadSettingsToDevice();
    // The wireless upload begins 1500 ms after the request: nothing runs at 1499 ms, and one more
    // millisecond starts it.
    runFor(1499ms);
    EXPECT_FALSE(session.isOperationRunning());
    runFor(1ms);
    EXPECT_TRUE(session.isOperationRunning());
    // Left only once the upload is running. The totals belong to that upload, so they still have
    // to follow 2000 ms after the settings are through.
    views.showScreen(SETTINGS);

    ASSERT_TRUE(runUntil([&] { return settings.count() == 1; }));
    runFor(1999ms);
    EXPECT_FALSE(session.isOperationRunning());
    runFor(1ms);
    EXPECT_TRUE(session.isOperationRunning());

    runFor(5min);
    EXPECT_EQ(totals.count(), 1);
    EXPECT_EQ(hooks, QStringList()) << "neither the old screen nor the new one hears of it";
    EXPECT_EQ(views.activeScreenID(), SETTINGS);
}

TEST_F(DeviceScreen, ASecondOperationWaitsForTheFirstAndOnlyWhileItsScreenStays)
{
    ASSERT_TRUE(plugAndLoad(gps));
    probe().updloadSettingsToDevice();
    views.showScreen(SETTINGS);
    // The upload is still under way, so this waits. Its screen is left before its turn comes,
    // which drops it: one image is written and the three logs stay.
    probe().deleteLog();
    views.showScreen(LIST);
    runFor(5min);
    EXPECT_EQ(gps->logCount, 3);
    EXPECT_EQ(gps->writtenImages.size(), 1U);

    probe().updloadSettingsToDevice();
    runFor(100ms);
    probe().deleteLog();
    runFor(5min);
    EXPECT_THAT(hooks, testing::ElementsAre("uploaded", "deleted"));
    EXPECT_EQ(gps->logCount, 0);
    EXPECT_TRUE(gps->clockSetTo);
    EXPECT_THAT(gps->refusedFrames, testing::IsEmpty());
    EXPECT_EQ(shownError(), QString());
}

TEST_F(DeviceScreen, AWaitingLoadStaysAwayWhenItsScreenIsLeftAsTheDeletionIsAnnounced)
{
    ASSERT_TRUE(plugAndLoad(gps));
    UnitHandler& handler = *session.currentOnlineUnitHandler();
    probe().deleteLog();
    probe().loadLogsFromDecive(logs().loadedLogs);
    // Heard after the operations, as by a screen that listens to the unit itself.
    const QObject listener;
    // Leaves the screen between the deletion and the load that waits behind it. The connection has
    // to be made after the operations have set up theirs, since Qt calls slots in the order of
    // connection; the deleted hook is then heard while LIST is still shown.
    QObject::connect(&handler, &UnitHandler::logDeleteCompleteEvent, &listener, [this] { views.showScreen(SETTINGS); });
    const Recorder loads(handler, &UnitHandler::logsLoadedFromUnitComplete);
    runFor(5min);
    EXPECT_EQ(hooks, QStringList{u"deleted"_s});
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(gps->logCount, 0);
}

TEST_F(DeviceScreen, AWriteThatWaitedForADeletionFollowsItOnBothFamilies)
{
    const struct
    {
        const char* name;
        bool wireless;
        bool agps;
        const char* hook;
    } cases[] = {
        {"gps upload", false, false, "uploaded"},
        {"gps transfer", false, true, "transferred"},
        {"wireless upload", true, false, "uploaded"},
    };
    // Each round builds its own computers because the deletion empties them. Session and hooks are
    // shared by the rounds, hence the clearing and the unplugging.
    for (const auto& [name, wireless, agps, hook] : cases) {
        SCOPED_TRACE(name);
        const auto gpsComputer = sim::makeGpsComputer(sim::sampleRides(3, 60));
        const auto docked = sim::makeDockedComputer(sim::sampleRides(3, 60));
        ASSERT_TRUE(plugAndLoad(wireless ? std::shared_ptr<sim::SimulatedDevice>(docked) : gpsComputer));
        hooks.clear();
        probe().deleteLog();
        if (agps)
            probe().transferAGPSDataToDevice();
        else
            probe().updloadSettingsToDevice();
        runFor(5min);
        EXPECT_THAT(hooks, testing::ElementsAre("deleted", hook));
        EXPECT_THAT(logs().loadedLogs, testing::IsEmpty());
        EXPECT_EQ(shownError(), QString()) << "no time-out either";
        if (wireless) {
            EXPECT_EQ(docked->computer->logCount(), 0);
            EXPECT_TRUE(docked->computer->clockSetTo);
            EXPECT_THAT(docked->refusedFrames, testing::IsEmpty());
            usb.unplug(docked);
        } else {
            EXPECT_EQ(gpsComputer->logCount, 0);
            EXPECT_EQ(agps, !gpsComputer->agpsData.empty());
            // The deletion itself writes one image and a settings upload a second one. AGPS data
            // is kept apart from them, so a transfer leaves the count at 1.
            EXPECT_EQ(gpsComputer->writtenImages.size(), agps ? 1U : 2U);
            EXPECT_THAT(gpsComputer->refusedFrames, testing::IsEmpty());
            usb.unplug(gpsComputer);
        }
        runFor(1s);
    }
}

TEST_F(DeviceScreen, ALoadThatWaitedForAnUploadReadsEveryChosenLog)
{
    for (const bool wireless : {false, true}) {
        SCOPED_TRACE(wireless ? "wireless" : "gps");
        // The cast gives both branches a common type, as neither device pointer converts to the
        // other.
        const std::shared_ptr<sim::SimulatedDevice> device =
            wireless ? std::shared_ptr<sim::SimulatedDevice>(station) : gps;
        ASSERT_TRUE(plugAndLoad(device));
        hooks.clear();
        probe().updloadSettingsToDevice();
        probe().loadLogsFromDecive(logs().loadedLogs);
        runFor(5min);
        EXPECT_THAT(hooks, testing::ElementsAre("uploaded", "loaded"));
        EXPECT_EQ(logs().decodedLogs, logs().loadedLogs);
        EXPECT_EQ(logs().decodedLogs.size(), 3);
        EXPECT_EQ(shownError(), QString());
        usb.unplug(device);
        runFor(1s);
    }
}

TEST_F(DeviceScreen, TheWatchdogCoversAWriteThatWaitedFromItsTurn)
{
    ASSERT_TRUE(plugAndLoad(gps));
    probe().updloadSettingsToDevice();
    probe().deleteLog();
    ASSERT_TRUE(runUntil([this] { return !hooks.isEmpty(); }));
    // The unit stops answering just as the deletion takes its turn.
    usb.failFramesStartingWith({}, sim::Fault::NoReply, sim::SimulatedUsbHost::ALWAYS);
    // The time counts from the deletion's turn and not from the request: no error after 59 s,
    // TIMEOUT by 61 s. The upload's hook is the only one heard, and the logs stay.
    runFor(59s);
    EXPECT_EQ(shownError(), QString());
    runFor(2s);
    EXPECT_EQ(shownError(), u"TIMEOUT"_s);
    EXPECT_EQ(hooks, QStringList{u"uploaded"_s});
    EXPECT_EQ(gps->logCount, 3);
}

TEST_F(DeviceScreen, AnUploadNeverReachesTheNextUnit)
{
    ASSERT_TRUE(plugAndLoad(gps));
    probe().updloadSettingsToDevice();
    // Bound to the unit as well, so this step has to vanish with the unit although LIST stays
    // shown.
    probe().afterWithUnit(1s, [this] { hooks.append(u"step"_s); });
    usb.unplug(gps);
    runFor(1ms);
    const auto other = sim::makeGpsComputer({});
    ASSERT_TRUE(plugAndLoad(other));
    runFor(5min);
    EXPECT_THAT(other->writtenImages, testing::IsEmpty());
    EXPECT_EQ(hooks, QStringList());
    // A unit lost without a successor ends in TIMEOUT. Here the next one has taken over, so the
    // old write must not raise an error even after five minutes.
    EXPECT_EQ(shownError(), QString());
}

TEST_F(DeviceScreen, AUnitThatTakesThePlaceOfOneBeingWrittenIsWatchedFromTheStart)
{
    // Offline the firmware check fails at once, so the next unit's load starts within the very unit change.
    services.fail(sim::Endpoint::WebRoot, sim::Failure::Refusal);
    network.setUp(false);
    ASSERT_TRUE(plugAndLoad(gps));
    ASSERT_FALSE(NetworkCommunicationHandler::online());
    probe().updloadSettingsToDevice();
    runFor(1s);
    // An empty prefix matches every frame, so the unit stays plugged in but answers nothing from
    // here on.
    usb.failFramesStartingWith({}, sim::Fault::NoReply, sim::SimulatedUsbHost::ALWAYS);
    auto next = std::make_shared<UnitR9GPS>();
    next->serialNumber = u"42"_s;
    session.setCurrentOnlineUnit(next);
    ASSERT_FALSE(controller.loadUnitDataComplete);

    runFor(61s);
    EXPECT_EQ(shownError(), u"TIMEOUT"_s) << "the load of the next unit never came back";
    EXPECT_EQ(hooks, QStringList());
}

TEST_F(DeviceScreen, AWriteThatLosesItsUnitEndsInATimeOut)
{
    ASSERT_TRUE(plugAndLoad(gps));
    probe().deleteLog();
    usb.unplug(gps);
    runFor(60s);
    EXPECT_EQ(shownError(), u"TIMEOUT"_s);
    EXPECT_EQ(hooks, QStringList());
}

TEST_F(DeviceScreen, ALongTransferKeepsTheWatchdogAtBayAndIsRecordedAfterTheScreenHasGone)
{
    ASSERT_TRUE(plugAndLoad(gps));
    Recorder progress(*session.currentOnlineUnitHandler(), &UnitHandler::progessEvent);
    probe().transferAGPSDataToDevice([this] { hooks.append(u"recorded"_s); });
    ASSERT_TRUE(runUntil([this] { return probe().progressCurrent >= 10; }));
    views.showScreen(VIDEOS);

    // From here on only the transfer's own progress can have started the watchdog.
    controller.stopCommunicationTimeout();
    // Drops the progress noted before the watchdog was stopped, so the next wait ends only on a
    // fresh event, the one that must start the watchdog again.
    progress.clear();
    ASSERT_TRUE(runUntil([&] { return progress.count() > 0; }));
    usb.unplug(gps);
    runFor(61s);
    EXPECT_NE(shownError(), QString());
    EXPECT_EQ(hooks, QStringList());

    views.showScreen(LIST);
    ASSERT_TRUE(plugAndLoad(gps));
    // The callback captures the test and not the screen, so it can run after the screen has gone.
    // On success it is called without the screen's transferred hook; the broken transfer above
    // called neither.
    probe().transferAGPSDataToDevice([this] { hooks.append(u"recorded"_s); });
    views.showScreen(VIDEOS);
    runFor(5min);
    EXPECT_EQ(hooks, QStringList{u"recorded"_s});
    EXPECT_FALSE(gps->agpsData.empty());
    EXPECT_EQ(views.activeScreenID(), VIDEOS);
}

}  // namespace
}  // namespace kelvo
