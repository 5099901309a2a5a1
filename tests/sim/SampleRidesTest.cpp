/*
 * Records planned rides on a simulated device, loads and downloads them through the app's fixture,
 * and compares the decoded activities with the plans, sample by sample. The test parameter chooses
 * between a GPS computer and a docked one, which also decides the tolerances and which readings
 * must be zero. Each decoded ride is then exported and read back. A second test covers the number
 * of logs that a device holds.
 */
#include "cases/ExportCheck.h"
#include "model/device/activity/Activity.h"
#include "model/device/marker/Marker.h"
#include "support/devices/DeviceFixture.h"

#include <stdexcept>

// The simulated devices and the app each have a coding of their own; these tests hold one against the other.
namespace kelvo {
namespace {

class SampleRides : public DeviceFixture, public testing::WithParamInterface<bool>
{
protected:
    static std::shared_ptr<sim::SimulatedDevice> deviceWith(const std::vector<sim::RidePlan>& rides)
    {
        if (GetParam())
            return sim::makeGpsComputer(rides);
        return sim::makeDockedComputer(rides);
    }
};

TEST_P(SampleRides, TheAppReadsTheRideThatWasRecorded)
{
    // Lone pauses, and runs of pauses within one sample, each of which stands for the ones before it.
    const std::vector<sim::RidePlan> plans{
        {.samples = 900, .pauses = 2, .route = 3},
        {.start = QDateTime(QDate(2024, 5, 19), QTime(7, 5)), .samples = 300, .pauses = 7, .longestRunOfPauses = 3}};
    ASSERT_TRUE(plugAndLoad(deviceWith(plans)));
    ASSERT_TRUE(download(logs().loadedLogs));
    ASSERT_EQ(logs().decodedLogs.size(), 2);

    for (std::size_t i = 0; i < plans.size(); ++i) {
        SCOPED_TRACE(i);
        const sim::Ride ride(plans[i]);
        // Rides are matched by start time, not by position, so the plans need different starts.
        const auto found = std::ranges::find(logs().decodedLogs, plans[i].start, &Activity::startDate);
        ASSERT_NE(found, logs().decodedLogs.end());
        const Activity& log = **found;
        EXPECT_EQ(log.trainingTime, ride.seconds() * 100);
        // The wireless computer counts whole wheel turns, some 15 to a sample.
        EXPECT_NEAR(log.distance, ride.total(&sim::RideSample::distance), log.distance / (GetParam() ? 500 : 100));
        EXPECT_NEAR(log.altitudeUphill, ride.gain(&sim::RideSample::climb) * 1000, 100);

        // Records count from 0 and one entry precedes them, so a last record of 9 means 11
        // entries.
        ASSERT_EQ(std::ssize(log.entries), ride.samples.back().record + 2);
        EXPECT_EQ(log.entries.back().trainingTimeAbsolute, log.trainingTime);
        EXPECT_NEAR(log.entries.back().distanceAbsolute, log.distance, 1);
        auto marker = log.markerList.begin();
        int pauses = 0;
        for (std::size_t second = 0; second < ride.samples.size(); ++second) {
            const sim::RideSample& sample = ride.samples[second];
            // Despite its name, second is the index of a five-second sample, and times are in
            // hundredths of a second. A pause 2 s into sample 3 is thus expected at 1500 + 200 =
            // 1700.
            const auto fiveSecondsBefore = static_cast<int>(500 * second);
            for (const sim::RidePause& pause : sample.pauses) {
                // The markers are walked in step with the planned pauses; this stops the test
                // before it reads past the last one.
                ASSERT_NE(marker, log.markerList.end());
                EXPECT_EQ(marker->type, MarkerType::PAUSE);
                EXPECT_EQ(marker->number, pauses++);
                EXPECT_EQ(marker->duration, pause.start.secsTo(pause.end) * 100);
                EXPECT_EQ(marker->trainingTimeAbsolute, fiveSecondsBefore + pause.secondsBefore * 100);
                ++marker;
            }
            // The entry is found by the sample's record rather than the loop index, and carries
            // the time at which the sample ends.
            const ActivityEntry& entry = log.entries.at(sample.record + 1);
            ASSERT_EQ(entry.trainingTimeAbsolute, fiveSecondsBefore + 500) << sample.record;
            // The app's speed is in metres per second, the plan's in kilometres per hour.
            ASSERT_NEAR(entry.speed * 3.6, sample.speed, 0.06) << sample.record;
            ASSERT_NEAR(entry.altitude / 1000, sample.altitude, 0.5) << sample.record;
            ASSERT_NEAR(entry.latitude, GetParam() ? sample.latitude : 0, 1e-5) << sample.record;
            ASSERT_NEAR(entry.heartrate, GetParam() ? 0 : sample.heartRate, 0.5) << sample.record;
        }
        EXPECT_EQ(pauses, plans[i].pauses);
        // After the pauses exactly one marker is left, the lap.
        ASSERT_EQ(std::distance(marker, log.markerList.end()), 1);
        EXPECT_EQ(marker->type, MarkerType::LAP);

        expectExportsReadBack(log, homePath(u"ride%1"_s.arg(i)));
    }
}

TEST_P(SampleRides, ADeviceHolds255Logs)
{
    ASSERT_TRUE(plugAndLoad(deviceWith(sim::sampleRides(255, 12))));
    EXPECT_EQ(logs().loadedLogs.size(), 255);
    EXPECT_THAT(warnings, testing::IsEmpty());
    // One log more is refused while the device is being built, before anything is plugged in.
    EXPECT_THROW(deviceWith(sim::sampleRides(256, 12)), std::length_error);
}

INSTANTIATE_TEST_SUITE_P(, SampleRides, testing::Bool(),
                         [](const auto& isGps) { return isGps.param ? "Gps" : "Wireless"; });

}  // namespace
}  // namespace kelvo
