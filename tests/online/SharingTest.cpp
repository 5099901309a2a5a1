#include "OnlineRun.h"
#include "model/DataUtils.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/device/UnitFactory.h"
#include "model/device/UnitR9GPS.h"
#include "model/device/activity/ActivityFactory.h"
#include "model/device/settings/SettingsR9GPS.h"
#include "online/sharing/FacebookCourse.h"
#include "online/sharing/SharingFolder.h"
#include "online/sharing/SharingHandler.h"
#include "support/Files.h"
#include "support/Programs.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace kelvo {
namespace {

using sim::Endpoint;
using sim::Failure;
using sim::WebAnswer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Add = void (SharingHandler::*)(std::shared_ptr<Activity>);
// As pointers to members the three services become plain data, so a test can list them in the
// order it wants and name one twice.
constexpr Add STRAVA = &SharingHandler::addStravaActivity;
constexpr Add TRAINING_PEAKS = &SharingHandler::addTrainingPeaksActivity;
constexpr Add FACEBOOK = &SharingHandler::addFacebookActivity;

// GoogleTest destroys the fixture before it closes the test's result, so the expectations in
// OnlineRun's destructor still count for the test that has just run.
class Rides : public testing::Test, public OnlineRun
{
protected:
    Rides()
    {
        unit->serialNumber = u"4711"_s;
        // The message texts at the end depend on these settings, for example on the kilometres and
        // on the order of day, month and year in 09.03.2017.
        SettingsR9GPS settings;
        settings.speedUnit = SpeedUnit::KILOMETER_PER_HOUR;
        settings.distanceUnit = DistanceFormat::KILOMETER;
        settings.dateFormat = DateFormat::EUROPEAN;
        DataUtils::init(settings);
    }

    /// A ride due north at 10 m/s with a sample every second.
    std::shared_ptr<Activity> ride(int seconds = 60) const
    {
        auto log = ActivityFactory::createActivityFromUnitType(unit);
        log->startDate = QDateTime(QDate(2017, 3, 9), QTime(10, 0), Qt::UTC);
        // Counting starts at 1, so the last sample lies at the full length of the ride, and
        // ride(0) gives a log without entries whose totals stay untouched.
        for (int second = 1; second <= seconds; ++second) {
            ActivityEntry& entry = log->entries.emplace_back(ActivityFactory::createLogEntryFromLog(*log));
            // Times count hundredths of a second and distances metres. Sample 60 thus has an
            // absolute time of 6000 and an absolute distance of 600.
            entry.trainingTime = 100;
            entry.distance = entry.speed = 10;
            // The first sample lies at 48.0001 and the sixtieth at 48.006. A step is about 11
            // metres on the ground, so the positions match the recorded 10 metres only roughly.
            entry.latitude = 48 + second * 0.0001;
            entry.longitude = -3.5;
            entry.altitude = 250'000;
            // The totals of the log are overwritten in each pass and end up with the values of the
            // last sample.
            log->trainingTime = entry.trainingTimeAbsolute = 100 * second;
            log->distance = entry.distanceAbsolute = 10 * second;
        }
        return log;
    }

    // The log doesn't keep the unit alive: once a test resets this pointer, the message no longer
    // names a device. ride() needs the unit, so a reset has to come after the last ride is built.
    std::shared_ptr<Unit> unit = std::make_shared<UnitR9GPS>();
};

class Sharing : public Rides
{
protected:
    Sharing()
    {
        logIn(StravaOAuth::getInstance());
        logIn(TrainingPeaksOAuth::getInstance());
        logIn(FacebookOAuth::getInstance());
        // The check runs at the moment the queue reports its end, so the folder must be gone by
        // then and not some time later. The lambda captures nothing of the fixture, since the
        // connection belongs to a queue that outlives it.
        QObject::connect(&queue, &SharingHandler::multiSharingFinished,
                         [] { EXPECT_FALSE(QFileInfo::exists(SharingFolder::path())); });
    }

    void prepare(std::initializer_list<Add> targets, const std::shared_ptr<Activity>& log)
    {
        // This has to come before the adding, because it drops what an earlier call queued. The
        // order of the targets becomes the order of the queue, which tests rely on when they take
        // its first or last upload.
        queue.prepareUpload();
        for (const Add add : targets)
            (queue.*add)(log);
    }

    void share()
    {
        // Old events must go before the start: an end left over from an earlier run would satisfy
        // the wait below at once, and the counts are meant for one run.
        completions.clear();
        failures.clear();
        ends.clear();
        queue.doSharing();
        EXPECT_TRUE(runUntil([this] { return ends.count() > 0; }));
        EXPECT_EQ(ends.count(), 1);
    }

    /// The track as an outside reader sees it.
    QByteArray decode(const QString& format, const QByteArray& content) const
    {
        // The file lies under the home folder, so the search at the end of the run reads the
        // uploaded content too.
        const QString file = homePath(u"upload"_s);
        writeFile(file, content);
        return outputOf(u"gpsbabel"_s,
                        {u"-t"_s, u"-i"_s, format, u"-f"_s, file, u"-o"_s, u"unicsv"_s, u"-F"_s, u"-"_s});
    }

    // The queue stands before the recorders because members are initialised in this order and the
    // recorders are given the queue.
    SharingHandler& queue = SharingHandler::getInstance();
    Recorder<const SharingEvent&> completions{queue, &SharingHandler::sharingCompleteEvent};
    Recorder<const SharingEvent&> failures{queue, &SharingHandler::sharingErrorEvent};
    Recorder<> ends{queue, &SharingHandler::multiSharingFinished};
};

TEST_F(Sharing, EveryServiceReceivesTheRideAlthoughTheUnitHasGone)
{
    auto log = ride();
    log->name = u"Côte + \"Mur\""_s;
    prepare({TRAINING_PEAKS, STRAVA, FACEBOOK}, log);
    // From here on the test holds neither the ride nor the unit, so the uploads have to work from
    // what the queue took over in prepare().
    log.reset();
    unit.reset();
    const QString guid = queue.uploadQueue().first()->sharingGUID;
    // In a form an unescaped plus would arrive as a space, an ampersand would end the field and a
    // percent sign would start an escape. The last upload is the one for Facebook.
    queue.uploadQueue().last()->customShareMessage = u"1+1 & 50% = fün"_s;
    share();

    EXPECT_THAT(queue.uploadErrors(), IsEmpty());
    ASSERT_EQ(completions.count(), 3);
    const auto& tcx = services.trainingPeaks.uploads.at(0);
    const auto& fit = services.strava.uploads.at(0);
    const auto& post = services.facebook.posts.at(0);
    // Both formats must hold the same track. Its last sample comes 60 seconds after the start at
    // 10:00:00, hence 10:01:00.
    for (const QByteArray& track : {decode(u"gtrnctr"_s, tcx.tcx), decode(u"garmin_fit"_s, fit.fit)}) {
        EXPECT_THAT(track.toStdString(), HasSubstr("48.000100,-3.500000"));
        EXPECT_THAT(track.toStdString(), HasSubstr("48.006000,-3.500000"));
        EXPECT_THAT(track.toStdString(), HasSubstr("2017/03/09,10:01:00"));
    }
    EXPECT_EQ(tcx.fileName, u"tcxuploadFile%1.tcx.gz"_s.arg(guid));
    EXPECT_EQ(services.requests(Endpoint::TrainingPeaksUpload).at(0).json().value(u"UploadClient"), u"verudedivi"_s);
    EXPECT_EQ(fit.name, u"Côte + \"Mur\""_s);
    EXPECT_EQ(post.message, u"1+1 & 50% = fün"_s);
    // This is 10:00 UTC on 9 March 2017 in seconds since 1970. The distance below is 600 metres
    // given in kilometres.
    EXPECT_EQ(post.startTime, u"1489053600"_s);
    EXPECT_EQ(post.course[u"fitness:distance:value"], 0.6);

    const Activity& shared = *completions.last().activity;
    EXPECT_TRUE(shared.shared && shared.sharedToStrava && shared.sharedToTrainingPeaks && shared.sharedToFacebook);
    EXPECT_EQ(shared.sharedToStravaId, QString::number(fit.id));
    EXPECT_EQ(shared.sharedToTrainingPeaksId, QString::number(tcx.id));
    EXPECT_EQ(shared.sharedToFacebookId, post.id);
    // The ride was last changed when the Facebook upload succeeded. The queue then paused for 500
    // ms before it reported its end, so the mark is that much older than the present time.
    EXPECT_EQ(shared.modificationDate, clock.now().addMSecs(-500).toMSecsSinceEpoch());
}

// TrainingPeaks succeeds at 0 ms and a pause follows. At 500 ms Strava fails, Facebook follows
// without a pause and succeeds, and after the second pause the last Strava upload fails at 1 s,
// which ends the run.
TEST_F(Sharing, PausesAfterASuccessButNotAfterAFailure)
{
    services.fail(Endpoint::StravaUpload, Failure::ErrorStatus);
    prepare({TRAINING_PEAKS, STRAVA, FACEBOOK, STRAVA}, ride());
    const auto start = clock.elapsed();
    std::vector<std::pair<double, std::chrono::microseconds>> progress;
    queue.sharingProgressCallback = [&](double percent) { progress.emplace_back(percent, clock.elapsed() - start); };
    share();

    // Just the two successes report progress, as 1 of 4 and 2 of 4 uploads. The failures don't
    // move the value on.
    EXPECT_THAT(progress, ElementsAre(testing::Pair(25, 0ms), testing::Pair(50, 500ms)));
    EXPECT_EQ(clock.elapsed() - start, 1s);
    EXPECT_EQ(queue.uploadErrors().size(), 2);
    EXPECT_FALSE(queue.sharingStarted());
}

TEST_F(Sharing, AFailedUploadIsListedOnceAndLeavesNoMark)
{
    struct Case
    {
        Add service;
        // The endpoint that fails must also be the one that gets the last request. For Facebook
        // that shows that no action is sent after a failed course.
        Endpoint endpoint;
        std::variant<Failure, WebAnswer> answer;
        // The HTTP status where that alone tells of the failure, such as 500, or 200 from Strava.
        // It is 0 when no usable answer came or when the body of a Strava answer with 201 is at
        // fault. The Facebook cases expect 0 even for an error status.
        int errorStatus;
    };
    // The body is passed as raw text because some cases need one that isn't JSON, such as "<html>"
    // or nothing.
    const auto json = [](const char* body, int status) { return WebAnswer::data(body, "application/json", status); };
    // For Strava an id isn't enough: with status 200 the upload still fails, and so does a 201
    // that reports an error other than a duplicate, or a duplicate with the id 0.
    const Case cases[] = {
        {STRAVA, Endpoint::StravaUpload, Failure::Refusal, 0},
        {STRAVA, Endpoint::StravaUpload, Failure::Stall, 0},
        {STRAVA, Endpoint::StravaUpload, Failure::ErrorStatus, 500},
        {STRAVA, Endpoint::StravaUpload, json(R"({"id":5})", 200), 200},
        {STRAVA, Endpoint::StravaUpload, json(R"({"id":5,"error":"malformed"})", 201), 0},
        {STRAVA, Endpoint::StravaUpload, json(R"({"id":0,"error":"duplicate"})", 201), 0},
        {STRAVA, Endpoint::StravaUpload, json("<html>", 201), 0},
        {TRAINING_PEAKS, Endpoint::TrainingPeaksUpload, Failure::Truncated, 0},
        {TRAINING_PEAKS, Endpoint::TrainingPeaksUpload, json("", 201), 201},
        {FACEBOOK, Endpoint::FacebookCourse, Failure::Junk, 0},
        {FACEBOOK, Endpoint::FacebookCourse, json("{}", 200), 0},
        {FACEBOOK, Endpoint::FacebookAction, Failure::ErrorStatus, 0},
        {FACEBOOK, Endpoint::FacebookAction, Failure::Stall, 0},
        {FACEBOOK, Endpoint::FacebookAction, json(R"({"id":""})", 200), 0},
        {FACEBOOK, Endpoint::FacebookAction, json(R"({"id":"5","error":{"message":"no"}})", 200), 0},
    };
    for (const Case& test : cases) {
        // The difference of the pointers is the index of the case, which a failed expectation then
        // shows.
        SCOPED_TRACE(&test - cases);
        const auto* failure = std::get_if<Failure>(&test.answer);
        if (failure)
            services.fail(test.endpoint, *failure);
        else
            services.answerWith(test.endpoint, std::get<WebAnswer>(test.answer));
        // A new ride for each case makes sure that the marks checked below can't come from an
        // earlier one.
        const auto log = ride(2);
        const auto start = clock.elapsed();
        prepare({test.service}, log);
        share();

        // This must stop the test when it fails, since first() on an empty list isn't allowed.
        ASSERT_EQ(queue.uploadErrors().size(), 1);
        EXPECT_EQ(queue.uploadErrors().first()->errorStatus, test.errorStatus);
        EXPECT_EQ(failures.count(), 1);
        EXPECT_EQ(completions.count(), 0);
        EXPECT_FALSE(log->shared || log->sharedToStrava || log->sharedToTrainingPeaks || log->sharedToFacebook);
        EXPECT_EQ(services.requests().last().endpoint, test.endpoint);
        // A stalled request is given up after 60 s of the run's clock. The other failures take no
        // time, and no pause follows them.
        EXPECT_EQ(clock.elapsed() - start, failure && *failure == Failure::Stall ? 60s : 0s);
        // Without this a broken course endpoint would stay broken, and the later cases would never
        // reach the Facebook action.
        services.recover(test.endpoint);
    }
}

TEST_F(Sharing, ARefusedTokenIsNotRefreshedAndStaysOutOfTheTrace)
{
    services.strava.revokeAccessTokens();
    services.trainingPeaks.revokeAccessTokens();
    services.facebook.revokeAccessTokens();
    // The logins have already sent requests, so the comparison below needs the count from before
    // the run.
    const qsizetype earlierRequests = services.requests().size();
    prepare({TRAINING_PEAKS, STRAVA, FACEBOOK}, ride());
    share();

    // One request for each service: a refresh of the token or a second attempt would raise the
    // number.
    EXPECT_EQ(services.requests().size(), earlierRequests + 3);
    // The refusal quotes the token, and the trace has to show asterisks in its place while it
    // keeps the rest of the text.
    EXPECT_THAT(console.join(u'\n').toStdString(), HasSubstr("Malformed access token ***"));
    ASSERT_EQ(queue.uploadErrors().size(), 3);
    for (const auto& upload : queue.uploadErrors()) {
        EXPECT_THAT(upload->oauthInstance->getErrorMessage(upload->errorStatus).toStdString(),
                    HasSubstr("could not be shared"));
    }
}

TEST_F(Sharing, ATokenThatIsReplacedDuringTheUploadStaysOutOfTheTraceToo)
{
    services.facebook.revokeAccessTokens();
    prepare({FACEBOOK}, ride());
    // The queue is started directly instead of through share(), because the token must change
    // after the request has been made and before its answer is handled. The answer quotes the old
    // token, so masking by the account's present token would miss it.
    queue.doSharing();
    FacebookOAuth::getInstance().setAccessToken(u"newer"_s);
    ASSERT_TRUE(runUntil([this] { return ends.count() > 0; }));

    EXPECT_THAT(console.join(u'\n').toStdString(), HasSubstr("Malformed access token ***"));
}

TEST_F(Sharing, ATokenThatARefusingServiceQuotesInAnySpellingStaysOutOfTheTrace)
{
    // Every character that a form or a JSON text may escape.
    const QString token = u"8f+Tq/x~k.r_z-9Q=="_s;
    // The spellings cover the plain text, percent escapes with digits in either case, percent
    // escapes of characters that don't need them, JSON escapes, and a mixture of both kinds. The
    // raw literals keep the backslashes for the body.
    const char* const spellings[] = {
        R"(8f+Tq/x~k.r_z-9Q==)",           R"(8f%2BTq%2Fx~k.r_z-9Q%3D%3D)",
        R"(8f%2bTq%2fx~k.r_z-9Q%3d%3d)",   R"(8f%2BTq/x%7Ek%2Er%5Fz%2D9Q%3D%3D)",
        R"(8f+Tq\/x~k.r_z-9Q==)",          R"(8f\u002BTq\u002fx~k.r_z-9Q\u003D\u003d)",
        R"(8f%2BTq\/x~k.r_z-9Q\u003D%3D)",
    };
    for (const Add service : {STRAVA, TRAINING_PEAKS, FACEBOOK}) {
        for (const char* spelling : spellings) {
            SCOPED_TRACE(spelling);
            // Text from the round before would satisfy the expectation below.
            console.clear();
            const QByteArray body = R"({"error":"invalid token )" + QByteArray(spelling) + R"( given"})";
            for (const Endpoint endpoint :
                 {Endpoint::StravaUpload, Endpoint::TrainingPeaksUpload, Endpoint::FacebookCourse})
                services.answerWith(endpoint, WebAnswer::data(body, "application/json", 401));
            // The three accounts are of different classes, so the list needs its element type
            // spelled out as a pointer to their common base.
            for (CommonOAuth* account : std::initializer_list<CommonOAuth*>{
                     &StravaOAuth::getInstance(), &TrainingPeaksOAuth::getInstance(), &FacebookOAuth::getInstance()})
                account->setAccessToken(token);
            prepare({service}, ride(2));
            share();

            EXPECT_EQ(queue.uploadErrors().size(), 1);
            // The words on both sides of the asterisks show that the token was replaced whole and
            // nothing beside it.
            EXPECT_THAT(console.join(u'\n').toStdString(), HasSubstr("invalid token *** given"));
        }
    }
}

TEST_F(Sharing, AStravaDuplicateCountsOnlyWhenItIsTakenWithAnId)
{
    // The same ride goes out twice: the first upload is taken and the second is refused as a
    // duplicate.
    prepare({STRAVA, STRAVA}, ride());
    share();
    ASSERT_EQ(queue.uploadErrors().size(), 1);
    EXPECT_EQ(StravaOAuth::getInstance().getErrorMessage(queue.uploadErrors().first()->errorStatus),
              u"This ride is already on Strava."_s);

    // Here the answer reports a duplicate but also gives an id, so the ride counts as shared under
    // that id.
    services.answerWith(Endpoint::StravaUpload, WebAnswer::json({{u"id"_s, 5}, {u"error"_s, u"a duplicate"_s}}, 201));
    const auto log = ride();
    prepare({STRAVA}, log);
    share();
    EXPECT_THAT(queue.uploadErrors(), IsEmpty());
    // The duplicate still raises an error event next to the completion, although the upload isn't
    // listed among the failed ones.
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(completions.count(), 1);
    EXPECT_EQ(log->sharedToStravaId, u"5"_s);
}

TEST_F(Sharing, NothingIsSentWhenTheFileCannotBeMadeOrTheAccountIsNotSetUp)
{
    const qsizetype earlierRequests = services.requests().size();
    const auto undated = ride();
    // Without a start date no file can be made from the ride, so both uploads must fail before a
    // request is sent.
    undated->startDate = {};
    prepare({TRAINING_PEAKS, STRAVA}, undated);
    share();
    EXPECT_EQ(queue.uploadErrors().size(), 2);

    // In the second run Facebook fails for want of a client id, and the other two because the
    // documents folder takes no files.
    FacebookOAuth::getInstance().CLIENT_ID.clear();
    const ReadOnlyFolder documents(platformFacts().documentsFolder);
    prepare({TRAINING_PEAKS, STRAVA, FACEBOOK}, ride());
    share();
    EXPECT_EQ(queue.uploadErrors().size(), 3);
    EXPECT_EQ(services.requests().size(), earlierRequests);
}

TEST_F(Sharing, AFullDiskFailsTheUploadsAndRaisesNoErrorThatWouldResetTheDevice)
{
    prepare({TRAINING_PEAKS, STRAVA}, ride());
    {
        const FullDisk disk(100);
        share();
    }
    EXPECT_EQ(queue.uploadErrors().size(), 2);
    // These are the error texts that the run collects, not the queue's list of failed uploads. The
    // failure belongs in that list alone.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Sharing, CleaningUpFollowsNoLink)
{
    const QString precious = homePath(u"precious"_s);
    writeFile(precious + u"/ride.fit"_s, "the only copy");

    // First the link lies inside the sharing folder, then it takes the place of the folder itself.
    // The second round needs the folder's name to be free, which it is because the first run has
    // removed the folder.
    for (const QString& link : {SharingFolder::path() + u"/link"_s, SharingFolder::path()}) {
        prepare({STRAVA}, ride());
        // The link is made after prepare() and before share(), so it is the cleaning up at the end
        // of the run that meets it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()) && QFile::link(precious, link));
        share();
        EXPECT_EQ(namesIn(precious), QStringList{u"ride.fit"_s});
    }
}

TEST_F(Sharing, AnUploadOfAnAbandonedRunNeitherStartsNorSpoilsTheNext)
{
    services.fail(Endpoint::StravaUpload, Failure::Stall);
    prepare({STRAVA, TRAINING_PEAKS}, ride());
    queue.doSharing();

    prepare({FACEBOOK}, ride());
    // Five minutes are well past the 60 s after which a stalled upload fails. The abandoned run
    // would have had time to report that failure and go on to TrainingPeaks.
    runFor(5min);
    EXPECT_EQ(queue.uploadQueue().size(), 1);
    EXPECT_EQ(ends.count(), 0);

    // This time the next run starts at once, while the abandoned request may still be open. Its
    // outcome must not count towards the Facebook run.
    prepare({STRAVA}, ride());
    queue.doSharing();
    prepare({FACEBOOK}, ride());
    share();
    EXPECT_EQ(completions.count(), 1);
    EXPECT_THAT(queue.uploadErrors(), IsEmpty());
    EXPECT_THAT(services.trainingPeaks.uploads, IsEmpty());
}

using FacebookPost = Rides;

TEST_F(FacebookPost, TheCourseHoldsWhatIsDefined)
{
    const auto log = ride(2);
    // Without a distance there is no pace, so the course holds null for it instead of the result
    // of a division by zero. The calories are cut to whole numbers, 12.9 to 12.
    log->distance = 0;
    log->calories = 12.9;
    log->caloriesDefined = true;
    log->entries[0] = {};
    // Thirty seconds are enough to give the blank entry a sample of its own, which shows as the
    // empty object in the metrics.
    log->entries[0].trainingTime = 3000;
    log->entries[1].caloriesDefined = false;

    const QByteArray expected = R"({"fb:app_id":"1", "og:type":"fitness.course", "og:title":"Course", "og:url":"site",
        "fitness:distance:value":0, "fitness:distance:units":"km", "fitness:duration:value":2,
        "fitness:duration:units":"s", "fitness:pace:value":null, "fitness:pace:units":"s/m", "fitness:speed:value":0,
        "fitness:speed:units":"m/s", "fitness:calories":12, "fitness:metrics":[{}, {"distance:value":0.01,
        "distance:units":"km", "location:latitude":48.0002, "location:longitude":-3.5, "location:altitude":250000,
        "speed:value":10, "speed:units":"m/s", "timestamp":200}]})";
    // Both sides pass through the same writer, and a QJsonObject sorts its keys, so the order and
    // the spacing in the literal above don't matter.
    EXPECT_EQ(ActivitySharing::getJSONString(facebookCourse(*log, u"1"_s, u"site"_s)),
              ActivitySharing::getJSONString(QJsonDocument::fromJson(expected).object()));
}

TEST_F(FacebookPost, SamplesAreHalfAMinuteApartAndEndWithTheRide)
{
    const auto sampledSeconds = [](const Activity& log) {
        std::vector<int> seconds;
        // The timestamps are hundredths of a second, so 3000 becomes 30.
        for (const QJsonValue sample : facebookCourse(log, {}, {}).value(u"fitness:metrics").toArray())
            seconds.push_back(sample[u"timestamp"].toInt() / 100);
        return seconds;
    };
    // The sixtieth sample is due anyway and must not appear twice as the last one. With 61 seconds
    // the end of the ride adds a sample of its own.
    EXPECT_THAT(sampledSeconds(*ride(60)), ElementsAre(30, 60));
    EXPECT_THAT(sampledSeconds(*ride(61)), ElementsAre(30, 60, 61));
    EXPECT_THAT(sampledSeconds(*ride(0)), IsEmpty());

    // The times of the entries are added up. After a first entry of -1 s the sum reaches 30 s at
    // entry 32, since -1 + 31 = 30, and entry 40 follows as the last.
    const auto setBack = ride(40);
    setBack->entries[0].trainingTime = -100;
    EXPECT_THAT(sampledSeconds(*setBack), ElementsAre(32, 40));
}

TEST_F(FacebookPost, TheMessageFitsTheLog)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and at 10 m/s they make 37.25 km.
    const auto log = ride(3725);
    const auto message = [&log] {
        return ActivitySharing(log, {}, FacebookOAuth::getInstance()).generatePostMessage();
    };
    const QString device = UnitFactory::hashtag(Unit::R9GPS);

    EXPECT_EQ(message(), u"On 09.03.2017 I rode 37,25 km in 01:02:05 h with my %1. #KELVO"_s.arg(device));
    log->distanceDefined = false;
    EXPECT_EQ(message(), u"On 09.03.2017 I rode for 01:02:05 h with my %1. #KELVO"_s.arg(device));
    // With the unit gone the part that names the device drops out of the message.
    unit.reset();
    log->trainingTimeDefined = false;
    EXPECT_EQ(message(), u"On 09.03.2017 I rode for  h. #KELVO"_s);
}

}  // namespace
}  // namespace kelvo
