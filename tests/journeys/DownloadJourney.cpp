// From the log list to files on disk.

#include "core/cache/ConfigCache.h"
#include "frontend/screens/trainingData/TrainingDataDownload.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "journeys/support/RideListJourney.h"
#include "model/device/settings/SettingsR9GPS.h"
#include "platform/PlatformFacts.h"
#include "platform/StoragePermission.h"
#include "support/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Fixture for the download tests. It reads the results back from disk and from the list, where a
// row state of "x" is a ticked log, "-" an unticked one and "D" the mark of a log already
// downloaded.
class Download : public RideListJourney
{
protected:
    static QString folder() { return DeviceConnectionScreen::downloadFolder(); }
    static QStringList files() { return namesIn(folder()); }

    void startDownload()
    {
        openDownload();
        tap(u"downloadButton"_s);
    }

    // Three rides, on 16, 17 and 18 May 2024 at 15:07. The GPS computer lists the newest first, so
    // row 0 is the 18th. A test that needs other rides replaces it or plugs another device.
    std::shared_ptr<sim::GpsComputer> computer = sim::makeGpsComputer(rides(3));
};

// The parameter is true for a wireless computer in its docking station and false for the GPS
// computer on the cable.
class DownloadFrom : public Download, public testing::WithParamInterface<bool>
{
};

TEST_P(DownloadFrom, LeadsFromPlugInToFilesAndMarksThatSurviveARestart)
{
    const bool isWireless = GetParam();
    std::shared_ptr<sim::SimulatedDevice> device = computer;
    if (isWireless)
        device = sim::makeDockedComputer(rides(3));
    launch();
    EXPECT_TRUE(shows(u"deviceNotConnected"_s));
    usb().plug(device);
    awaitItem(u"loadingData"_s);
    // The download can't be opened while the list is still loading, as it would work on a part of
    // the rides.
    EXPECT_FALSE(shows(u"downloadBtn"_s));
    awaitUnitLoaded();
    EXPECT_EQ(rowStates(), u"x x x");

    flipTick(1);
    // The ride of the 18th gets the name on both devices: the station lists the oldest ride first,
    // so there it is row 2 instead of row 0. The colon and the slash can't go into a file name,
    // which makes "Hill: 1/2" end up as "Hill 12".
    typeName(isWireless ? 2 : 0, u"Hill: 1/2"_s);
    startDownload();
    EXPECT_TRUE(shows(u"saveProgress"_s));
    // While the run is on, neither the menu nor the back button may lead away from it.
    EXPECT_TRUE(isMenuLocked());
    EXPECT_FALSE(shows(u"backButton"_s));
    awaitItem(u"saveComplete"_s);
    EXPECT_THAT(files(), ElementsAre(u"2024_05_16__15_07__KELVO.fit", u"2024_05_16__15_07__KELVO.tcx",
                                     u"2024_05_18__15_07__Hill 12.fit", u"2024_05_18__15_07__Hill 12.tcx"));
    // A FIT file carries the text ".FIT" in its header, at bytes 8 to 11, so this tells a real FIT
    // file from one that only has the extension.
    EXPECT_EQ(readFile(folder() + u"/2024_05_16__15_07__KELVO.fit"_s).mid(8, 4), ".FIT");
    EXPECT_GE(readFile(folder() + u"/2024_05_16__15_07__KELVO.tcx"_s).count("<Trackpoint>"), 40);
    awaitList();
    // A saved log gets its mark and loses its tick. The log of row 1 was left out of the run, so
    // it is offered again with a tick.
    EXPECT_EQ(rowStates(), u"-D x -D");
    EXPECT_FALSE(isMenuLocked());

    // The marks must come from storage here, since the relaunched app reads the same rides from
    // the device afresh.
    relaunch();
    plugAndLoad(device);
    EXPECT_EQ(rowStates(), u"-D x -D");
    EXPECT_THAT(errors, IsEmpty());
}

// The empty first argument leaves out the prefix of the test names. testing::Bool() gives false
// and then true, named "Gps" and "Wireless".
INSTANTIATE_TEST_SUITE_P(, DownloadFrom, testing::Bool(),
                         [](const auto& test) { return test.param ? "Wireless" : "Gps"; });

TEST_F(Download, LogsOutOfSightCountByTheirMarksAndShownOnesByTheirTicks)
{
    const auto selection = [this](int count) { return showsText(u"Selected trainings: %1"_s.arg(count)); };
    launch();
    plugAndLoad(sim::makeGpsComputer(rides(20)));
    flipTick(0);
    // Scrolling to the end and back takes row 0 out of sight and in again. Its cleared tick has to
    // outlast that, or the run would write 40 files instead of two formats for 19 logs.
    wheel(find(u"logList"_s), 200);
    wheel(find(u"logList"_s), -200);
    startDownload();
    awaitList();
    EXPECT_EQ(files().size(), 2 * 19);

    // The ticks at the end of the list went with the run.
    openDownload();
    // The 19 saved logs no longer count. The one left out is ticked again, because without a mark
    // a log is selected by default.
    EXPECT_TRUE(selection(1));
    goBack();
    // This clears the last tick. With nothing selected, the download button must leave the user on
    // the list.
    flipTick(0);
    tap(u"downloadBtn"_s);
    EXPECT_EQ(screenID(), ViewHandler::VIEW_TRAINING_DATA);

    const QQuickItem* list = find(u"logList"_s);
    // A row that is only partly visible counts as shown, hence the rounding up. If the list is 7.5
    // rows high, 8 rows are in sight.
    const int inSight = static_cast<int>(std::ceil(list->height() / row(0)->height()));
    openSharing();
    // The rows in sight keep their cleared ticks, while the others count by their marks for
    // sharing, which a download doesn't set. With 8 of 20 rows in sight, 12 are selected.
    EXPECT_TRUE(selection(20 - inSight));
}

TEST_F(Download, RowsFollowTheDisplaySetAndKeepNamesAndTicksUntilTheUnitGoes)
{
    launch();
    // Nine rides make the list longer than the view, so that the scrolling below has rows to move
    // out of sight.
    computer = sim::makeGpsComputer(rides(9));
    plugAndLoad(computer);
    EXPECT_THAT(visibleTexts(row(0)), testing::IsSupersetOf({u"18.05.2024 - 15:07", u"km", u"00:04:00"}));
    SettingsR9GPS imperial;
    imperial.speedUnit = u"mph"_s;
    imperial.distanceUnit = u"mile"_s;
    imperial.clockMode = u"12"_s;
    imperial.dateFormat = u"us"_s;
    // The name is typed before the units change, so the rebuilt rows have to carry it over.
    typeName(1, u"Lake"_s);
    ApplicationHandler::rebuildDisplaySet(imperial);
    EXPECT_THAT(visibleTexts(row(0)), testing::IsSupersetOf({u"05/18/2024 - 3:07 PM", u"mi"}));

    wheel(find(u"logList"_s), 200);
    wheel(find(u"logList"_s), -200);
    EXPECT_EQ(find(u"nameInput"_s, row(1))->property("text"), u"Lake"_s);
    // Return ends the typing, and only then do the keys reach the list. Down and Space then act on
    // row 0, not on the row whose name was edited, as the expected "- x x" shows.
    tap(u"nameInput"_s, row(2));
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Space);
    openDownload();
    goBack();
    EXPECT_TRUE(rowStates().startsWith(u"- x x"));

    // The unit goes while an error screen covers the list. The list must still drop its ticks,
    // though it isn't the screen in front, so row 0 is ticked again after the return.
    ApplicationHandler::getInstance().showError(u"Any screen that doesn't follow the unit"_s);
    awaitError();
    usb().unplug(computer);
    advance(1s);
    plugAndLoad(computer);
    goBack();
    EXPECT_TRUE(rowStates().startsWith(u"x x x"));
}

TEST_P(DownloadFrom, TheListSaysHowManyRidesCouldNotBeRead)
{
    const bool isWireless = GetParam();
    // Both devices are made in either case, but only the one chosen by the parameter is plugged
    // in.
    const auto station = sim::makeDockedComputer(rides(3));
    const std::shared_ptr<sim::SimulatedDevice> device =
        isWireless ? std::shared_ptr<sim::SimulatedDevice>(station) : std::shared_ptr<sim::SimulatedDevice>(computer);
    // The logs of a docked computer are damaged in the computer, not in the station that is
    // plugged in.
    const auto damageHeader = [&](int log) {
        if (isWireless)
            station->computer->damageHeader(log);
        else
            computer->damageHeader(log);
    };
    launch();
    plugAndLoad(device);
    EXPECT_FALSE(shows(u"unreadableNotice"_s));

    const std::pair<int, QString> cases[] = {
        {1, text("TRAINING_DATA.UNREADABLE_ONE")},
        {2, text("TRAINING_DATA.UNREADABLE_MANY").replace(u"##count##"_s, u"2"_s)},
    };
    // The number serves twice, as the index of the log to damage and as the total damaged so far.
    // Round one damages log 1 and leaves two rows; round two adds log 2 and leaves one. The damage
    // comes while the device is unplugged, so the next loading is the first to meet it.
    for (const auto& [damaged, notice] : cases) {
        usb().unplug(device);
        advance(1s);
        EXPECT_FALSE(shows(u"unreadableNotice"_s)) << "a unit that has gone leaves nothing to say";
        damageHeader(damaged);  // one more each round
        plugAndLoad(device);
        shot(u"notice"_s);
        EXPECT_EQ(find(u"unreadableNotice"_s)->childItems().at(0)->property("text"), notice);
        EXPECT_EQ(findAll(u"logRow"_s).size(), 3 - damaged);
    }
}

TEST_F(Download, FormatsAndFolderAreRememberedAndNoFileIsOverwritten)
{
    // The "#" is there on purpose: in a URL it starts the fragment, so a path that is turned into
    // a URL or back without escaping would be cut off at "rides ".
    const QString chosen = homePath(u"rides #1"_s);
    // This file has the very name that the download will choose, which forces the new one to
    // become "KELVO_1".
    writeFile(chosen + u"/2024_05_18__15_07__KELVO.fit"_s, "earlier");
    QDir().mkpath(platformFacts().documentsFolder);
    launch();
    plugAndLoad(sim::makeGpsComputer(rides(1)));
    openDownload();
    tap(u"folderSelection"_s);
    // The dialog is a child object of the screen, not an item in it, so it is set and accepted
    // through its properties and methods instead of by taps.
    auto* dialog = find(screenID())->findChild<QObject*>(u"folderDialog"_s);
    ASSERT_TRUE(dialog->property("visible").toBool());
    advance(1s);
    EXPECT_EQ(dialog->property("currentFolder").toUrl().toLocalFile(), platformFacts().documentsFolder);
    dialog->setProperty("selectedFolder", QUrl::fromLocalFile(chosen));
    QMetaObject::invokeMethod(dialog, "accept");
    advance(1s);
    // Both formats start ticked, so these two taps leave none. The screen is closed and opened
    // again to show that this state and the folder are kept.
    tap(u"checkTCX"_s);
    tap(u"checkFIT"_s);
    goBack();

    openDownload();
    EXPECT_TRUE(showsText(chosen));
    EXPECT_FALSE(find(u"downloadButton"_s)->isEnabled()) << "no run that would write nothing and say saved";
    // Only FIT is switched on again, so one ride gives one new file and no TCX.
    tap(u"checkFIT"_s);
    tap(u"downloadButton"_s);
    awaitList();
    EXPECT_THAT(namesIn(chosen), ElementsAre(u"2024_05_18__15_07__KELVO.fit", u"2024_05_18__15_07__KELVO_1.fit"));
    EXPECT_EQ(readFile(chosen + u"/2024_05_18__15_07__KELVO.fit"_s), "earlier");
}

// The station stays plugged in throughout, so the app has to tell from the computer in it whose
// rides it shows and saves.
TEST_F(Download, ComputersSwappedInTheStationEachListAndGiveTheirOwnRides)
{
    // The partner's computer has rides of a week before.
    std::vector<sim::RidePlan> partnersRides = rides(2);
    // A week earlier turns the 18th into the 11th, so a date alone tells in the list and in the
    // file names whose ride it is.
    for (sim::RidePlan& plan : partnersRides)
        plan.start = plan.start.addDays(-7);
    const auto station = sim::makeDockedComputer(rides(3));
    const auto mine = station->computer;
    const auto partners = sim::makeWirelessComputer(partnersRides, 4'100'000'002);
    launch();

    // While the app loads one computer, the other takes its place.
    station->swapBefore({239, 0, 7}, partners);
    plugAndLoad(station);
    // Two rows are the partner's two rides. Three, or a mix of dates, would mean that rides of the
    // first computer had stayed in the list.
    EXPECT_EQ(rowStates(), u"x x");
    EXPECT_TRUE(showsText(u"11.05.2024 - 15:07"_s));

    // And back again, between two of the station's polls.
    station->swapComputer(mine);
    // The download starts while the list still shows the partner's rides. It must notice the
    // change, save nothing under those names, load the other computer and return to the list
    // without an error.
    startDownload();
    awaitUnitLoaded();
    awaitList();
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_EQ(rowStates(), u"x x x");
    EXPECT_TRUE(showsText(u"18.05.2024 - 15:07"_s));
    shot(u"own rides"_s);

    startDownload();
    awaitItem(u"saveComplete"_s);
    EXPECT_EQ(files().size(), 2 * 3);
    EXPECT_TRUE(files().filter(u"2024_05_11"_s).isEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

struct SwapDuringReading
{
    const char* name;
    /// The ride that is read across the swap, and where in it the other computer takes over.
    int swappedRide;
    // Counted in bytes from the start of that ride's range in the computer's memory, with 0 for
    // its very first byte.
    std::size_t offset;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const SwapDuringReading& swap, std::ostream* out)
{
    *out << swap.name;
}

class ComputerSwappedWhileReading : public Download, public testing::WithParamInterface<SwapDuringReading>
{
};

TEST_P(ComputerSwappedWhileReading, SavesOnlyTheRidesReadBeforeAndNamesTheRest)
{
    const auto [station, own, partners] = twoRiders();
    const int swapped = GetParam().swappedRide;
    launch();
    plugAndLoad(station);
    // The swap is tied to a memory address instead of a time, so it always falls at the same point
    // of the reading.
    station->swapBeforeReading(own->rangeOf(swapped).first + GetParam().offset, partners);

    startDownload();
    awaitError();
    shot(u"swapped"_s);
    // A docked computer lists its oldest ride first, so the ride's index is also the index of its
    // day here.
    const QStringList days{u"16"_s, u"17"_s, u"18"_s};
    QStringList saved;
    QStringList notRead;
    // Rides before the swapped one were read in full and are saved; that one and those after it
    // are reported. With a swap in ride 1, the 16th is saved and the 17th and 18th are named. The
    // names are added in the sorted order that files() gives, with FIT before TCX.
    for (int ride = 0; ride < 3; ++ride) {
        if (ride < swapped)
            saved << u"2024_05_%1__15_07__KELVO.fit"_s.arg(days[ride])
                  << u"2024_05_%1__15_07__KELVO.tcx"_s.arg(days[ride]);
        else
            notRead << u"%1.05.2024 - 15:07\n%2"_s.arg(days[ride], text("TRAINING_DATA_DOWNLOAD.NOT_READ"));
    }
    EXPECT_EQ(errorText("errorDescription2"), notRead.join(u"\n\n"_s));
    EXPECT_EQ(files(), saved);
    EXPECT_FALSE(isMenuLocked());

    // The partner's computer is listed, and none of its rides counts as saved.
    goBack();
    awaitUnitLoaded();
    EXPECT_TRUE(showsText(u"11.05.2024 - 15:07"_s));
    EXPECT_EQ(rowStates(), u"x x x");

    // The rider's computer goes back into the station.
    station->computer = nullptr;
    // The station stays empty long enough for the app to notice it before the rider's own computer
    // returns.
    advance(4s);
    station->computer = own;
    awaitUnitLoaded();
    // Gives "-D -D x" for a swap at ride 2 and "-D x x" for one in ride 1. The marks belong to the
    // rider's computer and come back with it.
    EXPECT_EQ(rowStates(), (QStringList(swapped, u"-D"_s) + QStringList(3 - swapped, u"x"_s)).join(u' '));
    EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ComputerSwappedWhileReading,
                         testing::Values(SwapDuringReading{"BetweenTwoRides", 2, 0},
                                         SwapDuringReading{"DuringARideOfManyPackages", 1, 4096}),
                         [](const auto& test) { return test.param.name; });

/// The frame before which the rider's own computer is back in the station.
class ComputerSetInForOnePackage : public Download, public testing::WithParamInterface<Bytes>
{
};

// The other computer is there for only a part of the second ride. Seeing the right computer at the
// end of the run is therefore no proof that all packages came from it.
TEST_P(ComputerSetInForOnePackage, GetsNoRideSavedThoughTheRidersOwnIsBackBeforeTheEnd)
{
    const auto [station, own, partners] = twoRiders();
    launch();
    plugAndLoad(station);
    // The second package of the second ride comes from the partner's computer.
    station->swapBeforeReading(own->rangeOf(1).first + 4096, partners);
    // The bytes are a frame that the app sends. The rider's computer returns just before the
    // simulated station answers it.
    station->swapBefore(GetParam(), own);

    startDownload();
    bool toldSaved = false;
    // The message could come and go between two checks, so each pass of the wait looks for it. The
    // wait ends only when the download screen is left and the change of screens is over.
    await("the end of the run", [&] {
        toldSaved = toldSaved || shows(u"saveComplete"_s);
        return screenID() != ViewHandler::VIEW_TRAINING_DATA_DOWNLOAD && ViewHandler::getInstance().isIdle();
    });
    advance(500ms);
    EXPECT_FALSE(toldSaved);
    ASSERT_EQ(screenID(), ViewHandler::VIEW_ERROR);
    // QString::arg() replaces every "%1", so one argument fills in the reason for both rides.
    EXPECT_EQ(errorText("errorDescription2"),
              u"17.05.2024 - 15:07\n%1\n\n18.05.2024 - 15:07\n%1"_s.arg(text("TRAINING_DATA_DOWNLOAD.NOT_READ")));
    EXPECT_THAT(files(), ElementsAre(u"2024_05_16__15_07__KELVO.fit", u"2024_05_16__15_07__KELVO.tcx"));
    // The download reads no next package, so only a poll finds the rider's own computer back.
    goBack();
    awaitUnitLoaded();
    if (GetParam()[0] == 244)
        EXPECT_EQ(rowStates(), u"-D x x");
    else
        EXPECT_TRUE(showsText(u"11.05.2024 - 15:07"_s));
    EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ComputerSetInForOnePackage, testing::Values(Bytes{239, 1, 4}, Bytes{244}),
                         [](const auto& test) {
                             return test.param[0] == 244 ? "BackAtThePoll" : "BackBeforeTheNextPackage";
                         });

TEST_F(Download, UnpluggingEndsAReadingRunButNotTheSavingOfWhatWasRead)
{
    launch();
    plugAndLoad(computer);
    openDownload();
    openMenu();
    // The unit goes while the menu is open over the download screen, before any run has started.
    // The list must come back all the same.
    usb().unplug(computer);
    awaitList();

    plugAndLoad(computer);
    // The cable goes in the reply for the first ride, so nothing has been read and there is
    // nothing to save or to report. The app returns to the list instead of showing an error.
    usb().failFrame(1, sim::Fault::UnplugInReply);
    startDownload();
    awaitList();
    advance(2min);
    EXPECT_TRUE(shows(u"deviceNotConnected"_s)) << "no time-out follows";
    EXPECT_FALSE(isMenuLocked());
    EXPECT_THAT(files(), IsEmpty());

    plugAndLoad(computer);
    startDownload();
    // The first file on disk shows that the reading is over and the saving has begun. From here on
    // the device isn't needed, so the run must finish with all six files.
    await("the first files", [] { return !files().isEmpty(); });
    usb().unplug(computer);
    EXPECT_TRUE(isMenuLocked());
    awaitItem(u"saveComplete"_s);
    ASSERT_EQ(files().size(), 6);
    for (const QString& file : files())
        EXPECT_GT(QFileInfo(folder() + u'/' + file).size(), 1000) << file.toStdString();
    awaitList();
    EXPECT_TRUE(shows(u"deviceNotConnected"_s));
    EXPECT_FALSE(isMenuLocked());
    plugAndLoad(computer);
    // The marks were set while the unit was gone, and still have to be found when it is loaded
    // again.
    EXPECT_EQ(rowStates(), u"-D -D -D");
}

TEST_F(Download, UnpluggingDuringTheReadingSavesWhatWasReadAndNamesTheRest)
{
    launch();
    // The newest ride is read, then the cable goes.
    plugAndLoad(computer);
    // The first ride takes one frame, so the fault falls in the reply for the second. The GPS
    // computer gives the newest ride first, which is why the 18th is saved and the 17th and 16th
    // are named, in that order.
    usb().failFrame(2, sim::Fault::UnplugInReply);
    startDownload();
    awaitError();
    shot(u"not read"_s);
    EXPECT_EQ(errorText("errorDescription2"),
              u"17.05.2024 - 15:07\nThe device was disconnected before this training was read.\n\n"
              u"16.05.2024 - 15:07\nThe device was disconnected before this training was read."_s);
    EXPECT_THAT(files(), ElementsAre(u"2024_05_18__15_07__KELVO.fit", u"2024_05_18__15_07__KELVO.tcx"));
    EXPECT_FALSE(isMenuLocked());
    goBack();
    advance(2min);
    EXPECT_TRUE(shows(u"deviceNotConnected"_s)) << "no time-out follows";
    plugAndLoad(computer);
    EXPECT_EQ(rowStates(), u"-D x x");
}

TEST_F(Download, ADamagedLogIsNamedAfterTheOthersAreSaved)
{
    // Only the records are damaged, not the header, so the log is still listed and fails first
    // when it is read for the download.
    computer->damageRecords(1);
    launch();
    plugAndLoad(computer);
    startDownload();
    awaitError();
    shot(u"error"_s);
    EXPECT_EQ(errorText("errorDescription2"), u"17.05.2024 - 15:07\nThe recording on the device is damaged.");
    EXPECT_EQ(files().size(), 4);
    EXPECT_FALSE(isMenuLocked());
    goBack();
    EXPECT_EQ(rowStates(), u"-D x -D");
}

TEST_F(Download, AnUnwritableFolderMarksNothingAndSaysWhyForEachLog)
{
    launch();
    plugAndLoad(computer);
    QDir().mkpath(folder());
    // The folder exists but takes no files, so each format of each log fails by itself: three
    // entries with two reasons each. It stays read-only until the end of the test.
    const ReadOnlyFolder readOnly(folder());
    startDownload();
    awaitError();
    shot(u"error"_s);
    EXPECT_EQ(errorText("errorDescription2").count(u" - 15:07\nTCX: Permission denied\nFIT: Permission denied"), 3);
    goBack();
    EXPECT_EQ(rowStates(), u"x x x") << "the device stays connected";
}

TEST_F(Download, AFolderThatCannotBeMadeIsNamedWithItsReasonBeforeAnyLogIsRead)
{
    launch();
    plugAndLoad(computer);
    // Here the parent is read-only, so the download folder can't even be made. One message with
    // the path and the reason stands for the whole run.
    const ReadOnlyFolder readOnly(platformFacts().documentsFolder);
    startDownload();
    awaitError();
    shot(u"error"_s);
    EXPECT_EQ(errorText("errorDescription1"), text("TRAINING_DATA_DOWNLOAD.FOLDER_ERROR"));
    EXPECT_EQ(errorText("errorDescription2"), folder() + u"\n\nPermission denied"_s);
    EXPECT_FALSE(isMenuLocked());
    goBack();
    EXPECT_EQ(rowStates(), u"x x x") << "the device stays connected";
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(Download, OneFailedFileLeavesTheLogTickedAndIsReported)
{
    launch();
    plugAndLoad(sim::makeGpsComputer(rides(1)));
    {
        // The FIT file stays below this limit and the larger TCX file doesn't. The block ends the
        // limit together with the run. No partly written TCX file may be left in the folder.
        const FullDisk roomForFitOnly(8000);
        startDownload();
        awaitError();
    }
    EXPECT_THAT(errorText("errorDescription2").toStdString(), HasSubstr("TCX: "));
    EXPECT_THAT(files(), ElementsAre(u"2024_05_18__15_07__KELVO.fit"));
    goBack();
    // A log counts as downloaded only when all chosen formats were written.
    EXPECT_EQ(rowStates(), u"x") << "the next download makes the missing file";
}

TEST_F(Download, AFileThatCantBeWrittenIsListedWithItsFormatAndTheSystemsReason)
{
    launch();
    plugAndLoad(sim::makeGpsComputer(rides(1)));
    {
        const FullDisk noRoom(0);
        startDownload();
        awaitError();
    }
    shot(u"failed"_s);
    const QString reasons = errorText("errorDescription2");
    EXPECT_THAT(reasons.toStdString(), HasSubstr("\nTCX: File too large\nFIT: File too large"));
    // The user should read the system's reason, not the name of an internal error.
    EXPECT_THAT(reasons.toStdString(), Not(HasSubstr("FitEncoding")));
}

TEST_F(Download, APhoneAsksForTheStorageFirst)
{
    struct PhoneStorage : StoragePermission
    {
        bool isGranted() const override { return granted; }
        void request(const QString& folder) override { requests.append(folder); }

        bool granted = false;
        QStringList requests;
    };
    // The replacement has to be in place before getInstance() is called, as the cast below relies
    // on getting a PhoneStorage.
    RunScope::provide<StoragePermission, PhoneStorage>();
    auto& storage = static_cast<PhoneStorage&>(StoragePermission::getInstance());
    onPhone = true;
    launch();
    plugAndLoad(computer);

    // The answer is set only after the screen has opened, so in both rounds the app finds no
    // permission and asks. That makes two requests, and the button stays disabled until the app
    // becomes active again.
    for (const bool granted : {false, true}) {
        openDownload();
        storage.granted = granted;
        EXPECT_FALSE(find(u"downloadButton"_s)->isEnabled());
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        // FIT stays ticked whichever way this tap turns TCX, so the button depends on the
        // permission alone. Changing a format must not enable it without the permission.
        tap(u"checkTCX"_s);
        EXPECT_EQ(find(u"downloadButton"_s)->isEnabled(), granted);
        EXPECT_EQ(QDir(folder()).exists(), granted);
        goBack();
    }
    EXPECT_THAT(storage.requests, ElementsAre(folder(), folder()));
}

TEST_F(Download, FileNamesFollowTheClockAndHoldOnlyWhatFileSystemsTake)
{
    // Each case holds the time, the clock mode, the log's name and the expected end of the file
    // name. An empty name becomes "KELVO", but one that loses all its characters stays empty.
    // Without a clock mode the 12-hour clock is used. The bicycles are surrogate pairs that the
    // "x" shifts to odd positions, so a careless cut would split one. With 54 of them the name has
    // 12 + 7 + 1 + 54 * 4 = 236 bytes in UTF-8, which leaves room for a number and an extension
    // below the usual limit of 255.
    const std::vector<std::tuple<QTime, QString, QString, QString>> cases{
        {{15, 7}, u"24"_s, {}, u"15_07__KELVO"_s},
        {{15, 7}, u"12"_s, u"ALL"_s, u"03_07_PM__ALL"_s},
        {{0, 5}, u"12"_s, u"../:"_s, u"12_05_AM__"_s},
        {{12, 0}, {}, u"Søren+Ø @é-`\t\n\u007F\u0085"_s, u"12_00_PM__Søren+ @é-`"_s},
        // Format characters (a right-to-left override would show the name reversed) and line separators.
        {{8, 30}, u"24"_s, u"\u202Eab\u200Bc\u00AD\uFEFFd\u2028e\u2029f\u2066g"_s, u"08_30__abcdefg"_s},
        // Format characters beyond the first plane, such as the tag characters.
        {{8, 30}, u"24"_s, u"a\U000E0041b\U0001D173c\U000E007F"_s, u"08_30__abc"_s},
        {{9, 0}, u"24"_s, u"x"_s + u"🚲"_s.repeated(99), u"09_00__x"_s + u"🚲"_s.repeated(54)},
    };
    for (const auto& [time, clockMode, name, expected] : cases) {
        Activity log;
        log.startDate = QDateTime(QDate(2016, 12, 21), time);
        log.name = name;
        EXPECT_EQ(TrainingDataDownload::fileNameOf(log, clockMode), u"2016_12_21__"_s + expected);
    }

    QString printable;
    for (char16_t code = 0; code <= 0xFF; ++code) {
        // Control and format characters have their cases above. Without these 66, 190 of the 256
        // characters are left.
        if (QChar::category(code) != QChar::Other_Control && QChar::category(code) != QChar::Other_Format)
            printable += QChar(code);
    }
    // A count guards the whole set of refused characters: 56 of the 190 are dropped and 134 stay.
    // A change to the filter that adds or frees a character has to change this number.
    EXPECT_EQ(printable.size() - TrainingDataDownload::getValidFileNameString(printable).size(), 56);
}

}  // namespace
}  // namespace kelvo
