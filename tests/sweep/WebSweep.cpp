// Every web request, with every way in which it can fail.

#include "sweep/Operations.h"

#include <utility>
#include <vector>

namespace kelvo {
namespace {

using enum sim::Endpoint;
using sim::Failure;

/// What the operation must come to while the request fails.
enum class Outcome { Fails, Succeeds, Either };

// One operation and the requests that fail during it. The defaults suit a GPS computer and a
// request that the operation can't do without, so many rows stop after the endpoints.
struct Row
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    operations::Factory make;
    // These fail together. The last one must be a request that the operation is sure to make, as
    // `runWith()` counts it; the list can't be empty.
    std::vector<sim::Endpoint> endpoints;
    // Applies to the first attempt, while the fault lasts. The second one has to succeed in any
    // case.
    Outcome outcome = Outcome::Fails;
    Family family = Family::Gps;
};

// The outcome shows how much depends on a request. With the first AGPS host failing, the transfer
// succeeds through the second; with both failing, it can't. A load succeeds without its firmware
// check, while the check on its own screen fails.
const Row ROWS[] = {
    {"Reachability", operations::goOnline, {WebRoot}, Outcome::Either},
    {"FirmwareCheckOfALoad", operations::load, {FirmwareCheck}, Outcome::Succeeds},
    {"FirmwareCheckOfAWirelessLoad", operations::load, {FirmwareCheck}, Outcome::Succeeds, Family::Wireless},
    {"FirmwareCheck", operations::checkFirmware, {FirmwareCheck}},
    {"GpsFirmwareFile", operations::updateFirmware, {FirmwareFile}},
    {"StationFirmwareFile", operations::updateFirmware, {FirmwareFile}, Outcome::Fails, Family::Wireless},
    {"FirstAgpsHost", operations::transferAgps, {AgpsFirstHost}, Outcome::Succeeds},
    {"BothAgpsHosts", operations::transferAgps, {AgpsFirstHost, AgpsSecondHost}},
    {"AppUpdateCheck", operations::checkAppUpdate, {SoftwareUpdate}},
    {"VideoPlaylist", operations::listVideos, {VideoPlaylist}},
    {"VideoStatistics", operations::listVideos, {VideoStatistics}},
    {"VideoThumbnail", operations::listVideos, {VideoThumbnail}, Outcome::Either},
    {"StravaUpload", operations::shareOnStrava, {StravaUpload}},
    {"TrainingPeaksUpload", operations::shareOnTrainingPeaks, {TrainingPeaksUpload}},
    {"FacebookCourse", operations::shareOnFacebook, {FacebookCourse}},
    {"FacebookAction", operations::shareOnFacebook, {FacebookAction}},
    {"StravaAuthorize", operations::logInToStrava, {StravaAuthorize}},
    {"StravaLogin", operations::logInToStrava, {StravaLogin}},
    {"StravaToken", operations::logInToStrava, {StravaToken}},
    {"StravaLogout", operations::logInToStrava, {StravaLogout}, Outcome::Succeeds},
    {"TrainingPeaksAuthorize", operations::logInToTrainingPeaks, {TrainingPeaksAuthorize}},
    {"TrainingPeaksLogin", operations::logInToTrainingPeaks, {TrainingPeaksLogin}},
    {"TrainingPeaksToken", operations::logInToTrainingPeaks, {TrainingPeaksToken}},
    {"TrainingPeaksLogout", operations::logInToTrainingPeaks, {TrainingPeaksLogout}, Outcome::Succeeds},
    {"FacebookAuthorize", operations::logInToFacebook, {FacebookAuthorize}},
    {"FacebookLogin", operations::logInToFacebook, {FacebookLogin}},
    {"FacebookLogout", operations::logInToFacebook, {FacebookLogout}, Outcome::Succeeds},
};

// All of these are tried in one launched app, so a later failure also meets whatever state the
// earlier ones have left in it.
constexpr std::pair<const char*, Failure> FAILURES[] = {{"refusal", Failure::Refusal},
                                                        {"error status", Failure::ErrorStatus},
                                                        {"junk", Failure::Junk},
                                                        {"stall", Failure::Stall}};

class WebSweep : public Sweep, public testing::WithParamInterface<Row>
{
protected:
    void runWith(Failure failure)
    {
        const Row& row = GetParam();
        qsizetype requestsBefore = 0;
        const auto fail = [&] {
            // Counted when the trouble begins, which is after `prepare()`, so requests made on the
            // way to the last tap don't count.
            requestsBefore = services.requests(row.endpoints.back()).size();
            for (const sim::Endpoint endpoint : row.endpoints)
                services.fail(endpoint, failure);
        };
        const auto recover = [&] {
            // Without this a row would pass although its fault never struck. For both AGPS hosts
            // it shows that the app went on to the second after the first had failed.
            EXPECT_GT(services.requests(row.endpoints.back()).size(), requestsBefore) << "the request was never made";
            for (const sim::Endpoint endpoint : row.endpoints)
                services.recover(endpoint);
        };
        // The leeway stays at `None`: a failing request excuses neither a false fact nor a missing
        // message.
        const bool succeeded = runRound({.begin = fail, .end = recover});
        // For `Either`, the facts, the message and the second attempt are still checked inside
        // `runRound()`.
        if (row.outcome != Outcome::Either) {
            EXPECT_EQ(succeeded, row.outcome == Outcome::Succeeds);
        }
    }
};

TEST_P(WebSweep, LosesNothing)
{
    // The sweep takes ownership of the operation and keeps it for all rounds of this row.
    begin(GetParam().family, GetParam().make(*this));
    for (const auto& failure : FAILURES) {
        SCOPED_TRACE(failure.first);
        // An exception is reported as a failure of this round only, and the next kind of failure
        // is still tried.
        EXPECT_NO_THROW(runWith(failure.second));
    }
}

// With the empty prefix a test is called, for example, `WebSweep.LosesNothing/StravaToken`.
INSTANTIATE_TEST_SUITE_P(, WebSweep, testing::ValuesIn(ROWS), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kelvo
