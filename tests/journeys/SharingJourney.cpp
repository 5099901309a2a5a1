// From the log list to the sharing services. The same way with the real browser engine is among the web view's tests.

#include "frontend/shell/base/DeviceConnectionScreen.h"
#include "journeys/support/RideListJourney.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "support/Files.h"

#include <tuple>

namespace kelvo {
namespace {

using sim::Endpoint;
using sim::Failure;
using testing::IsEmpty;

// Shares rides from a simulated GPS computer to simulated services. The usual path is startWith,
// which launches, logs in and loads the unit, then ticks and names in the list, then startSharing.
// What the services received and the marks in the list are compared at the end.
class Sharing : public RideListJourney
{
protected:
    // Takes functions and not accounts, so that each instance is asked for only after the launch.
    // The unit is plugged in last, when the logins are already in place.
    void startWith(std::initializer_list<CustomOAuth& (*)()> accounts, const QString& language = u"en_US"_s)
    {
        launch(language);
        for (const auto account : accounts)
            logIn(*this, *loginViewer, account());
        plugAndLoad(computer);
    }

    // These wrappers give the three services one signature, so that they fit into the same list.
    static CustomOAuth& strava() { return StravaOAuth::getInstance(); }
    static CustomOAuth& facebook() { return FacebookOAuth::getInstance(); }
    static CustomOAuth& trainingPeaks() { return TrainingPeaksOAuth::getInstance(); }

    void startSharing()
    {
        openSharing();
        tap(u"shareButton"_s);
    }

    QString postText() const { return find(u"postText"_s)->property("text").toString(); }

    // Not const, so a test can put another unit here before startWith plugs it in. The rides run
    // from the newest, 18.05.2024 in row 0, back to 16.05.2024 in row 2.
    std::shared_ptr<sim::GpsComputer> computer = sim::makeGpsComputer(rides(3));
};

TEST_F(Sharing, EachPostGetsItsOwnTextAndOnlyTickedServicesGetTheLogs)
{
    startWith({strava, facebook, trainingPeaks});
    typeName(0, u"Hills"_s);
    openSharing();
    // The services start out ticked, so one tap on each unticks all three, and with none left
    // there is nothing to share to.
    for (const auto& service : {u"checkTP"_s, u"checkST"_s, u"checkFB"_s})
        tap(u"check"_s, find(service));
    EXPECT_FALSE(find(u"shareButton"_s)->isEnabled());
    tap(u"check"_s, find(u"checkST"_s));
    tap(u"check"_s, find(u"checkFB"_s));
    tap(u"shareButton"_s);

    awaitItem(u"commentPopUp"_s);
    EXPECT_TRUE(showsText(u"Your text for the training of 18.05.2024"_s));
    // Switching the template on fills in the text, and switching it off again makes room for the
    // rider's own words.
    tap(u"templateToggle"_s);
    EXPECT_TRUE(postText().startsWith(u"On 18.05.2024 I rode"));
    tap(u"templateToggle"_s);
    tap(u"postText"_s);
    type(u"Windy"_s);
    tap(u"nextButton"_s);
    EXPECT_TRUE(showsText(u"Your text for the training of 17.05.2024"_s));
    // The words typed for the first ride must not carry over to the second.
    EXPECT_EQ(postText(), u"");
    tap(u"templateToggle"_s);
    tap(u"nextButton"_s);
    EXPECT_FALSE(find(u"templateToggle"_s)->property("checked").toBool());
    // Uploads wait until the last ride's text has been passed, so nothing may have been sent at
    // this point.
    EXPECT_THAT(services.requests(Endpoint::StravaUpload), IsEmpty());
    tap(u"nextButton"_s);

    awaitList();
    // One group for each row: x stands for a tick, a dash for none, and S is added once the ride
    // has been shared.
    EXPECT_EQ(rowStates(), u"xS xS xS");
    EXPECT_FALSE(isMenuLocked());
    EXPECT_THAT(services.trainingPeaks.uploads, IsEmpty());
    ASSERT_EQ(services.strava.uploads.size(), 3);
    EXPECT_EQ(services.strava.uploads[0].name, u"Hills");
    ASSERT_EQ(services.facebook.posts.size(), 3);
    EXPECT_EQ(services.facebook.posts[0].message, u"Windy");
    EXPECT_TRUE(services.facebook.posts[1].message.startsWith(u"On 17.05.2024 I rode"));
    // The third ride was passed with neither template nor words, and its post still gets the
    // template's text.
    EXPECT_TRUE(services.facebook.posts[2].message.startsWith(u"On 16.05.2024 I rode"));
}

TEST_F(Sharing, RefusedAndDamagedLogsGetNoMarkAndEachFailureNamesItsRideAndService)
{
    // Damaged before startWith plugs the unit in. Row 2 is the ride of 16.05.2024.
    computer->damageRecords(2);
    startWith({strava, trainingPeaks});
    services.fail(Endpoint::StravaUpload, Failure::Refusal);
    services.fail(Endpoint::TrainingPeaksUpload, Failure::ErrorStatus);
    // Unticks the ride of 18.05.2024, which is why the error text below leaves it out.
    flipTick(0);
    typeName(1, u"Lake"_s);
    startSharing();
    awaitError();
    shot(u"error"_s);
    EXPECT_EQ(errorText("errorTitle"), text("SHARING_ERROR"));
    // The damaged ride comes first, as it fails on being read, before any upload. The other ride
    // carries its typed name and one line for each service that refused it.
    EXPECT_EQ(errorText("errorDescription1"),
              u"16.05.2024 - 15:07\n%1\n\n17.05.2024 - 15:07 - Lake\nTrainingPeaks: %2\nStrava: %2"_s.arg(
                  text("TRAINING_DATA.DAMAGED"), text("SHARING_STATUS_GENERAL_ERROR")));
    goBack();
    EXPECT_EQ(rowStates(), u"- x -") << "the user's ticks stay";

    // Unticks row 1 and ticks row 2, so that only the damaged ride is left and the second report
    // must hold nothing of the first.
    flipTick(1);
    flipTick(2);
    startSharing();
    awaitError();
    EXPECT_EQ(errorText("errorDescription1"), u"16.05.2024 - 15:07\n"_s + text("TRAINING_DATA.DAMAGED"));
}

TEST_F(Sharing, NothingIsUploadedWithoutAServiceOrWhenThePopUpIsClosedOrTheUnitGoes)
{
    // With no account there is no service to send to, so sharing must lead straight back to the
    // list and free the menu.
    startWith({});
    startSharing();
    awaitList();
    EXPECT_FALSE(isMenuLocked());

    logIn(*this, *loginViewer, strava());
    logIn(*this, *loginViewer, facebook());
    flipTick(0);
    startSharing();
    awaitItem(u"commentPopUp"_s);
    tap(u"closeIcon"_s);
    awaitList();
    EXPECT_EQ(rowStates(), u"x x x");

    startSharing();
    awaitItem(u"commentPopUp"_s);
    // Unplugged while the pop-up is open, which has to close along with the run. The two minutes
    // give a late upload time to show itself.
    usb().unplug(computer);
    awaitList();
    advance(2min);
    EXPECT_FALSE(shows(u"commentPopUp"_s));
    EXPECT_TRUE(shows(u"deviceNotConnected"_s));
    EXPECT_FALSE(isMenuLocked());
    EXPECT_THAT(services.requests(Endpoint::StravaUpload), IsEmpty());
    EXPECT_THAT(services.requests(Endpoint::FacebookCourse), IsEmpty());
}

TEST_F(Sharing, NoRideOfAComputerSetInForOnePackageIsUploaded)
{
    const auto [station, own, partners] = twoRiders();
    launch();
    logIn(*this, *loginViewer, strava());
    plugAndLoad(station);
    // Set after the load, so that only the reading for the upload is hit. The partner's computer
    // answers from 4096 bytes into ride 1, and the rider's own is back before the next 244
    // command, so the station itself never goes away.
    station->swapBeforeReading(own->rangeOf(1).first + 4096, partners);
    station->swapBefore({244}, own);

    startSharing();
    awaitList();
    // Time for any upload that had been queued after all to reach the service.
    advance(1min);
    EXPECT_THAT(services.requests(Endpoint::StravaUpload), IsEmpty());
    awaitUnitLoaded();
    EXPECT_EQ(rowStates(), u"x x x");
    EXPECT_FALSE(isMenuLocked());
}

TEST_F(Sharing, AQueueOutlastsTheUnitAndStillMarksAndReports)
{
    startWith({strava});
    startSharing();
    // Waits until the queue is running, for it is the queue and not the reading of the unit that
    // must survive the unplugging.
    await("the first upload", [this] { return services.strava.uploads.size() == 1; });
    usb().unplug(computer);
    awaitList();
    await("the second upload", [this] { return services.strava.uploads.size() == 2; });
    // Set once the second upload is through, so that just the third ride fails.
    services.fail(Endpoint::StravaUpload, Failure::ErrorStatus);
    awaitError();
    EXPECT_EQ(errorText("errorDescription1"), u"16.05.2024 - 15:07\nStrava: "_s + text("SHARING_STATUS_GENERAL_ERROR"));
    goBack();
    plugAndLoad(computer);
    // The first two rides were marked, the second while the unit was away, and the marks show when
    // it is plugged in again.
    EXPECT_EQ(rowStates(), u"xS xS x");
}

TEST_F(Sharing, ANewRunWaitsForTheLastQueueWhoseFailureWaitsForIt)
{
    startWith({strava});
    // The first request hangs, which keeps the first queue busy while the unit is unplugged,
    // loaded again and shared from anew.
    services.fail(Endpoint::StravaUpload, Failure::Stall);
    flipTick(2);
    startSharing();
    await("the upload", [this] { return !services.requests(Endpoint::StravaUpload).isEmpty(); });
    // Lifted once the request is on its way, so that it alone stalls and the uploads after it go
    // through.
    services.recover(Endpoint::StravaUpload);
    usb().unplug(computer);
    awaitList();

    plugAndLoad(computer);
    flipTick(0);
    flipTick(1);
    startSharing();
    // Guards the setup of the test: an upload by now would mean that the old queue had moved on
    // and the two runs no longer overlap.
    ASSERT_THAT(services.strava.uploads, IsEmpty()) << "the first upload has not stalled for long enough";
    awaitError();
    // One report after both runs, with only the stalled ride in it.
    EXPECT_EQ(errorText("errorDescription1"), u"18.05.2024 - 15:07\nStrava: "_s + text("SHARING_STATUS_GENERAL_ERROR"));
    goBack();
    EXPECT_EQ(rowStates(), u"x xS xS");
}

/// Every state of the three screens, for the eye and for the check that no text is cut short.
class RideScreens : public Sharing, public testing::WithParamInterface<std::tuple<const char*, bool>>
{
};

TEST_P(RideScreens, ShowAllTheirTexts)
{
    onPhone = std::get<1>(GetParam());
    // Replaced before startWith, which plugs in whatever computer holds at that time.
    computer = sim::makeGpsComputer(sim::sampleRides(6));
    startWith({facebook, strava}, QString::fromLatin1(std::get<0>(GetParam())));
    flipTick(0);
    openDownload();
    shot(u"download"_s);
    tap(u"downloadButton"_s);
    advance(1s);
    shot(u"saving"_s);
    awaitItem(u"saveComplete"_s);
    shot(u"saved"_s);
    awaitList();

    flipTick(0);
    flipTick(1);
    typeName(1, u"Around the lake"_s);
    // Refused so that the run ends on the error screen, whose texts have to be seen as well.
    services.fail(Endpoint::StravaUpload, Failure::Refusal);
    openSharing();
    shot(u"share"_s);
    tap(u"shareButton"_s);
    awaitItem(u"commentPopUp"_s);
    tap(u"templateToggle"_s);
    shot(u"post"_s);
    tap(u"nextButton"_s);
    shot(u"sharing"_s);
    awaitError();
    shot(u"sharingFailed"_s);
    goBack();
    shot(u"list"_s);

    {
        // Lives only to the end of this block, so that the folder is read-only for this one
        // download.
        const ReadOnlyFolder readOnly(DeviceConnectionScreen::downloadFolder());
        openDownload();
        tap(u"downloadButton"_s);
        awaitError();
        shot(u"savingFailed"_s);
        goBack();
    }

    usb().unplug(computer);
    awaitItem(u"deviceNotConnected"_s);
    shot(u"unplugged"_s);
    const auto empty = sim::makeGpsComputer({});
    plugAndLoad(empty);
    EXPECT_TRUE(shows(u"noLogs"_s));
    shot(u"empty"_s);

    usb().unplug(empty);
    advance(1s);
    // Done while the unit is unplugged, so that the next load is the first to meet the damaged
    // header.
    computer->damageHeader(0);
    plugAndLoad(computer);
    EXPECT_TRUE(shows(u"unreadableNotice"_s));
    shot(u"unreadable"_s);
}

// Four languages on two platforms make 8 runs. Only the phone's get a suffix: de_DE and
// de_DE_phone.
INSTANTIATE_TEST_SUITE_P(, RideScreens,
                         testing::Combine(testing::Values("en_US", "de_DE", "fr_FR", "pl_PL"), testing::Bool()),
                         [](const auto& test) {
                             return std::get<0>(test.param) + std::string(std::get<1>(test.param) ? "_phone" : "");
                         });

}  // namespace
}  // namespace kelvo
