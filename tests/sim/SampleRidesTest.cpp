#include "model/device/activity/Activity.h"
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
    const sim::RidePlan plan{.samples = 900, .pauses = 2, .route = 3};
    const sim::Ride ride(plan);
    ASSERT_TRUE(plugAndLoad(deviceWith({plan})));
    ASSERT_TRUE(download(logs().loadedLogs));
    ASSERT_EQ(logs().decodedLogs.size(), 1);
    const Activity& log = *logs().decodedLogs.front();

    EXPECT_EQ(log.startDate, plan.start);
    EXPECT_EQ(log.trainingTime, ride.seconds() * 100);
    // The wireless computer counts whole wheel turns, some 15 to a sample.
    EXPECT_NEAR(log.distance, ride.total(&sim::RideSample::distance), log.distance / (GetParam() ? 500 : 100));
    EXPECT_NEAR(log.altitudeUphill, ride.gain(&sim::RideSample::climb) * 1000, 100);

    ASSERT_EQ(log.entries.size(), 903U);
    EXPECT_EQ(log.entries.back().trainingTimeAbsolute, log.trainingTime);
    EXPECT_NEAR(log.entries.back().distanceAbsolute, log.distance, 1);
    for (const sim::RideSample& sample : ride.samples) {
        const ActivityEntry& entry = log.entries.at(sample.record + 1);
        ASSERT_NEAR(entry.speed * 3.6, sample.speed, 0.06) << sample.record;
        ASSERT_NEAR(entry.altitude / 1000, sample.altitude, 0.5) << sample.record;
        ASSERT_NEAR(entry.latitude, GetParam() ? sample.latitude : 0, 1e-5) << sample.record;
        ASSERT_NEAR(entry.heartrate, GetParam() ? 0 : sample.heartRate, 0.5) << sample.record;
    }

    ASSERT_EQ(log.markerList.size(), 3U);
    EXPECT_EQ(log.markerList[0].duration, 4500);
    EXPECT_EQ(log.markerList[1].duration, 11500);
}

TEST_P(SampleRides, ADeviceHolds255Logs)
{
    ASSERT_TRUE(plugAndLoad(deviceWith(sim::sampleRides(255, 12))));
    EXPECT_EQ(logs().loadedLogs.size(), 255);
    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_THROW(deviceWith(sim::sampleRides(256, 12)), std::length_error);
}

INSTANTIATE_TEST_SUITE_P(, SampleRides, testing::Bool(),
                         [](const auto& isGps) { return isGps.param ? "Gps" : "Wireless"; });

}  // namespace
}  // namespace kelvo
