/*
 * Deletes the rides of both simulated device families and checks that the device, the app's list
 * and the screens agree afterwards. The common path is to load a unit, tap the button on the
 * delete screen and wait for the unit's confirmation, since the app's list keeps its rides until
 * then. The later tests slow the device's replies down, so that the log list and the screens it
 * leads to can be opened while the deletion is still under way.
 */
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/UnitHandler.h"
#include "frontend/screens/trainingData/LogMarks.h"
#include "frontend/shell/base/DeviceConnectionScreen.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "model/device/Unit.h"
#include "model/device/UnitInterfaces.h"
#include "online/oauth/StravaOAuth.h"
#include "sim/devices/SampleDevices.h"
#include "support/Files.h"
#include "support/Recorder.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace kelvo {
namespace {

class Deleting : public Journey
{
protected:
    // Opens the delete screen before the device is plugged in, so the screen has to pass from not
    // connected through loading to its question by itself.
    void openWith(const std::shared_ptr<sim::SimulatedDevice>& device)
    {
        launch();
        goTo(ViewHandler::VIEW_DELETE_TRAININGS);
        EXPECT_TRUE(shows(u"deviceNotConnected"_s));
        usb().plug(device);
        awaitItem(u"loadingData"_s);
        awaitItem(u"deleteButton"_s);
    }

    // Reads the list of the app, not the memory of the device. A unit has to be online, for the
    // result of the lookup is used without a test.
    static ActivityList listed()
    {
        return KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnit()->as<ILogList>()->loadedLogs;
    }

    static qsizetype listedLogs() { return listed().size(); }

    // Straight to the list, for the menu takes its time.
    static void openList() { ViewHandler::getInstance().showScreen(ViewHandler::VIEW_TRAINING_DATA); }

    std::shared_ptr<sim::SimulatedDevice> deviceOf(bool isWireless) const
    {
        // Two returns, because the two pointers have different types and a conditional expression
        // would need a common one.
        if (isWireless)
            return station;
        return gps;
    }

    /// Opens the delete screen of the loaded unit, which from now on answers each frame only after `replyDelay`, so
    /// that other screens can open before it confirms. Counts its confirmations of a deletion.
    Recorder<> openSlowDeletion(std::chrono::milliseconds replyDelay)
    {
        goTo(ViewHandler::VIEW_DELETE_TRAININGS);
        awaitItem(u"deleteButton"_s);
        // Set only once the button is there, so that loading has already run at full speed.
        usb().replyDelay = replyDelay;
        // The recorder is built directly in the caller's variable and listens before the button is
        // tapped, so no confirmation can be missed.
        return {*KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnitHandler(),
                &UnitHandler::logDeleteCompleteEvent};
    }

    const std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer(sim::sampleRides(3, 30));
    const std::shared_ptr<sim::DockingStation> station = sim::makeDockedComputer(sim::sampleRides(3, 30));
};

TEST_F(Deleting, TheGpsComputerLosesItsLogsAndNothingElse)
{
    // Compared before and after, these 64 bytes show that the deletion leaves the settings and
    // totals alone.
    const auto settingsAndTotals = [this] { return gps->memory.read(sim::GpsComputer::SETTINGS_ADDRESS, 64); };
    const Bytes before = settingsAndTotals();
    openWith(gps);
    // Waiting at the question must delete nothing; only the tap does.
    advance(10s);
    EXPECT_EQ(gps->logCount, 3);

    tap(u"deleteButton"_s);
    EXPECT_TRUE(shows(u"deleteProgress"_s));
    awaitItem(u"deleteComplete"_s);
    // The long wait shows that no late time-out replaces the finished message.
    advance(70s);
    EXPECT_TRUE(shows(u"deleteComplete"_s));
    EXPECT_EQ(gps->logCount, 0);
    EXPECT_EQ(listedLogs(), 0);
    EXPECT_EQ(settingsAndTotals(), before);
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Deleting, TheWirelessComputerLosesItsLogs)
{
    openWith(station);
    tap(u"deleteButton"_s);
    awaitItem(u"deleteComplete"_s);
    EXPECT_EQ(station->computer->logCount(), 0);
    EXPECT_EQ(listedLogs(), 0);
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Deleting, TheListIsEmptiedAlsoWhenTheScreenWasLeftMidway)
{
    openWith(gps);
    tap(u"deleteButton"_s);
    goTo(ViewHandler::VIEW_DEVICE_SETTINGS);
    // The unit has not confirmed yet, so the three rides are still listed although the screen has
    // changed.
    EXPECT_EQ(listedLogs(), 3);
    advance(70s);
    EXPECT_EQ(screenID(), ViewHandler::VIEW_DEVICE_SETTINGS);
    EXPECT_EQ(listedLogs(), 0);
}

TEST_F(Deleting, UnpluggingMidwayKeepsTheLogsAndEndsInTheTimeOut)
{
    openWith(gps);
    tap(u"deleteButton"_s);
    advance(2s);
    usb().unplug(gps);
    // Unplugging is noticed first, and the error screen follows only when the pending deletion
    // times out.
    awaitItem(u"deviceNotConnected"_s);
    awaitScreen(ViewHandler::VIEW_ERROR);
    EXPECT_TRUE(showsText(text("APP_ERROR.TIMEOUT_DESCRIPTION_1")));
    EXPECT_EQ(gps->logCount, 3);
}

TEST_F(Deleting, AnEmptiedDeviceShowsNoRideThatCouldNotBeRead)
{
    // Damaged before the devices are loaded, so that the app meets a ride it cannot read and shows
    // the notice.
    gps->damageHeader(1);
    station->computer->damageHeader(1);
    launch();
    for (const auto& device : std::vector<std::shared_ptr<sim::SimulatedDevice>>{gps, station}) {
        plugAndLoad(device);
        // Without the notice at the start, its absence at the end would prove nothing.
        ASSERT_TRUE(shows(u"unreadableNotice"_s));
        goTo(ViewHandler::VIEW_DELETE_TRAININGS);
        awaitItem(u"deleteButton"_s);
        tap(u"deleteButton"_s);
        awaitItem(u"deleteComplete"_s);
        advance(2s);
        goTo(ViewHandler::VIEW_TRAINING_DATA);
        advance(1s);
        shot(u"emptied"_s);
        EXPECT_FALSE(shows(u"unreadableNotice"_s));
        EXPECT_THAT(findAll(u"logRow"_s), testing::IsEmpty());
        usb().unplug(device);
        advance(1s);
    }
}

/// When the log list opens, counted from the unit's confirmation of the deletion. Without a time it opens while the
/// unit still deletes, and stays open until the deletion is over.
struct Opening
{
    const char* name;
    std::optional<std::chrono::milliseconds> afterConfirmation;
};

// GoogleTest finds this by the argument's namespace and prints the name instead of the bytes of
// the struct.
void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.name;
}

class ListAfterDeleting : public Deleting, public testing::WithParamInterface<std::tuple<bool, Opening>>
{
};

TEST_P(ListAfterDeleting, ShowsNoRideOfTheEmptiedDevice)
{
    const auto& [isWireless, opening] = GetParam();
    gps->damageHeader(1);
    station->computer->damageHeader(1);
    launch();
    plugAndLoad(deviceOf(isWireless));
    ASSERT_TRUE(shows(u"unreadableNotice"_s));
    const Recorder confirmed = openSlowDeletion(200ms);

    tap(u"deleteButton"_s);
    if (!opening.afterConfirmation) {
        openList();
        // Makes sure that the list was really opened during the deletion. A confirmation by now
        // would turn this into another case.
        ASSERT_EQ(confirmed.count(), 0);
        awaitScreen(ViewHandler::VIEW_TRAINING_DATA);
        // One of the three rides has a damaged header, which leaves two rows.
        EXPECT_EQ(findAll(u"logRow"_s).size(), 2) << "the rides are on the device until it confirms";
    }
    // When the list opened early it stays open across this point, so it has to empty itself.
    // Otherwise it is opened only now, after the chosen delay.
    await("the deletion", [&confirmed] { return confirmed.count() > 0; });
    if (opening.afterConfirmation) {
        advance(*opening.afterConfirmation);
        openList();
    }
    awaitScreen(ViewHandler::VIEW_TRAINING_DATA);
    advance(3s);
    shot(u"emptied"_s);
    EXPECT_THAT(findAll(u"logRow"_s), testing::IsEmpty());
    EXPECT_TRUE(shows(u"noLogs"_s));
    EXPECT_FALSE(shows(u"unreadableNotice"_s));

    // With no ride left, the download button must neither open its screen nor raise an error.
    tap(u"downloadBtn"_s);
    advance(1s);
    EXPECT_EQ(screenID(), ViewHandler::VIEW_TRAINING_DATA);
    EXPECT_EQ(errors, QStringList());
}

// Two families and six openings make twelve tests. The times of 999 ms and 1000 ms lie on either
// side of a full second.
INSTANTIATE_TEST_SUITE_P(
    , ListAfterDeleting,
    testing::Combine(testing::Bool(), testing::Values(Opening{"WhileDeleting", std::nullopt}, Opening{"AtOnce", 0ms},
                                                      Opening{"After10ms", 10ms}, Opening{"After999ms", 999ms},
                                                      Opening{"After1000ms", 1000ms}, Opening{"After3s", 3s})),
    [](const auto& test) {
        // The pair of true and After10ms gives WirelessAfter10ms. GoogleTest requires these names
        // to be unique and free of spaces.
        return std::string(std::get<0>(test.param) ? "Wireless" : "Gps") + std::get<1>(test.param).name;
    });

/// A run of the screens that the log list leads to: the button there, the screen, its start button, and the mark that
/// a ride gets from it.
struct Transfer
{
    const char* name;
    QString listButton;
    QString screen;
    QString startButton;
    QString mark;
};

void PrintTo(const Transfer& transfer, std::ostream* out)
{
    *out << transfer.name;
}

/// The family, the run, and whether the run is started at once on the screen that opened while the unit deleted, or
/// only once the deletion is over.
class RunAskedForWhileDeleting : public Deleting, public testing::WithParamInterface<std::tuple<bool, Transfer, bool>>
{
};

TEST_P(RunAskedForWhileDeleting, TouchesNoRideOfTheEmptiedDeviceAndClaimsNothing)
{
    const auto& [isWireless, transfer, startsAtOnce] = GetParam();
    launch();
    // Logged in beforehand, so that a missing upload is not merely the result of a missing login.
    logIn(*this, *loginViewer, StravaOAuth::getInstance());
    plugAndLoad(deviceOf(isWireless));
    // Kept from before the deletion, because the app's list is empty at the end while the marks of
    // these rides are still to be checked.
    const ActivityList rides = listed();
    // Two seconds for each reply leave time to open two more screens before the unit confirms.
    const Recorder confirmed = openSlowDeletion(2s);

    tap(u"deleteButton"_s);
    openList();
    awaitScreen(ViewHandler::VIEW_TRAINING_DATA);
    tap(transfer.listButton);
    awaitScreen(transfer.screen);
    ASSERT_EQ(confirmed.count(), 0) << "the rides were chosen while the unit deleted them";
    if (!startsAtOnce)
        await("the deletion", [&confirmed] { return confirmed.count() > 0; });
    tap(transfer.startButton);
    bool toldSaved = false;
    await("the end of the run", [&] {
        // Noted whenever the condition is evaluated, so that a message which has gone again by the
        // end still counts.
        toldSaved = toldSaved || shows(u"saveComplete"_s);
        // The run is over when its screen has been left and the view handler has come to rest.
        // Either one alone could hold in the middle of a screen change.
        return screenID() != transfer.screen && ViewHandler::getInstance().isIdle();
    });
    advance(3s);
    shot(u"after the run"_s);
    // Exactly one confirmation shows that the run neither broke off the deletion nor caused a
    // second.
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_FALSE(toldSaved) << "nothing was saved";
    EXPECT_EQ(screenID(), ViewHandler::VIEW_TRAINING_DATA);
    EXPECT_THAT(findAll(u"logRow"_s), testing::IsEmpty());
    EXPECT_TRUE(find(u"menuIcon"_s)->isEnabled());
    // No file, no upload and no mark may come from the rides, whichever of the two transfers was
    // run.
    EXPECT_THAT(namesIn(DeviceConnectionScreen::downloadFolder()), testing::IsEmpty());
    EXPECT_THAT(services.requests(sim::Endpoint::StravaUpload), testing::IsEmpty());
    for (const auto& ride : rides)
        EXPECT_FALSE(hasMark(transfer.mark, *ride));
    EXPECT_EQ(errors, QStringList());
}

// Two families, two transfers and two moments to start make eight tests, with names such as
// GpsSharingStartedAtOnce.
INSTANTIATE_TEST_SUITE_P(
    , RunAskedForWhileDeleting,
    testing::Combine(testing::Bool(),
                     testing::Values(Transfer{"Download", u"downloadBtn"_s, ViewHandler::VIEW_TRAINING_DATA_DOWNLOAD,
                                              u"downloadButton"_s, Activity::ALREADY_SAVED},
                                     Transfer{"Sharing", u"shareBtn"_s, ViewHandler::VIEW_TRAINING_DATA_SHARE,
                                              u"shareButton"_s, Activity::ALREADY_SHARED}),
                     testing::Bool()),
    [](const auto& test) {
        return std::string(std::get<0>(test.param) ? "Wireless" : "Gps") + std::get<1>(test.param).name +
               (std::get<2>(test.param) ? "StartedAtOnce" : "StartedAfterTheDeletion");
    });

}  // namespace
}  // namespace kelvo
