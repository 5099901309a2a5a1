/*
 * Builds a ride one five-second sample at a time: each sample follows from the one before and the
 * metres ridden so far, with sines in place of random numbers, so a plan repeats exactly. The
 * constructor fills `samples` and weaves the stops in. The sums, averages and extremes are then
 * worked out from that list on each call, for whichever field the member pointer picks.
 */
#include "sim/devices/Ride.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <ranges>

namespace kelvo::sim {
namespace {

constexpr double METRES_PER_DEGREE = 111'320;
constexpr double KMH_PER_METRE_PER_SECOND = 3.6;

/// Long hills with short bumps on them, by the distance from the start.
double terrain(double metres, int route)
{
    return 420 + 70 * std::sin(metres / 2100 + route) + 18 * std::sin(metres / 470 + 2 * route) +
           2 * std::sin(metres / 130);
}

// Closes a share of the gap, so values lag behind the terrain instead of jumping: a speed of 12
// with a target of 26 and a share of 0.5 becomes 19.
double approach(double value, double target, double share)
{
    return value + (target - value) * share;
}

/// Moves the rider on by one sample. `heading` is in radians from north.
RideSample rideOn(const RideSample& last, double metresSoFar, double heading, int route)
{
    const double gust = std::sin(metresSoFar / 83) + std::sin(metresSoFar / 211 + route);

    RideSample next;
    // The speed starts at 12 and its target is at least 8, so it never drops below 8 and the
    // rounded distance is at least 11 m. The division by the distance below relies on that.
    next.speed = approach(last.speed, std::clamp(26 - 2.4 * last.incline + gust, 8.0, 58.0), 0.5);
    next.distance = std::round(next.speed / KMH_PER_METRE_PER_SECOND * RideSample::SECONDS);
    next.altitude = terrain(metresSoFar + next.distance, route);
    next.climb = next.altitude - last.altitude;
    next.incline = 100 * next.climb / next.distance;
    next.latitude = last.latitude + next.distance * std::cos(heading) / METRES_PER_DEGREE;
    // A degree of longitude shrinks with the cosine of the latitude; at 48.05° it is about 74.4
    // km.
    next.longitude = last.longitude + next.distance * std::sin(heading) /
                                          (METRES_PER_DEGREE * std::cos(last.latitude * std::numbers::pi / 180));
    next.temperature = 21 - (next.altitude - 420) / 60 + 3 * std::sin(route);
    next.heartRate = approach(last.heartRate, 134 + 5 * next.incline + 2 * gust, 0.15);
    next.cadence = next.incline < -4 ? 0 : 86 - 1.5 * next.incline + 2 * gust;
    return next;
}

auto numberedSamples(const std::vector<RideSample>& samples)
{
    // Record numbers only grow, so everything before the first one that is too large fits. Sample
    // 0 never has a run and keeps record 0, so the range holds at least one sample and the
    // extremes can be dereferenced.
    return std::ranges::subrange(samples.begin(), std::ranges::find_if(samples, [](const RideSample& sample) {
                                     return sample.record >= std::numeric_limits<std::uint16_t>::max();
                                 }));
}

/// The runs of stops, longest first: 5 stops in runs of at most 2 are 2, 2 and 1.
std::vector<int> runsOf(int stops, int longestRun)
{
    // `longestRun` must be at least 1, or the loop would not end. No stops give no runs.
    std::vector<int> runs;
    for (int left = stops; left > 0; left -= runs.back())
        runs.push_back(std::min(left, longestRun));
    return runs;
}

/// A lone stop comes two seconds into the sample; the stops of a run come one second apart from the first second on.
int secondsBeforeStop(int stop, int run)
{
    return run == 1 ? 2 : 1 + stop;
}

}  // namespace

Ride::Ride(const RidePlan& plan) : start(plan.start)
{
    const int count = std::max(plan.samples, 1);
    // Four stops at seconds 1 to 4 are the most that fit inside a sample, hence the upper limit.
    const std::vector<int> runs =
        runsOf(std::max(plan.pauses, 0), std::clamp(plan.longestRunOfPauses, 1, RideSample::SECONDS - 1));
    // Each run needs a sample of its own after the first one, so surplus runs are dropped: 3
    // samples take at most 2.
    const int runCount = std::min(static_cast<int>(runs.size()), count - 1);

    RideSample last;
    last.speed = 12;
    last.altitude = terrain(0, plan.route);
    last.latitude = 48.05;
    last.longitude = 9.35;
    last.heartRate = 96;

    double metres = 0;
    int runsMade = 0;
    int pausesMade = 0;
    std::int64_t secondsPaused = 0;
    for (int i = 0; i < count; ++i) {
        // One full turn over the whole ride makes it a round trip.
        const double heading = plan.route + 2 * std::numbers::pi * i / count + 0.7 * std::sin(metres / 640);
        last = rideOn(last, metres, heading, plan.route);
        metres += last.distance;

        // With 120 samples and 2 runs, the runs fall on samples 40 and 80.
        if (runsMade < runCount && i == std::int64_t{count} * (runsMade + 1) / (runCount + 1)) {
            const int run = runs[runsMade++];
            for (int stop = 0; stop < run; ++stop) {
                const int length = 45 + 70 * (pausesMade++ % 4);
                const int secondsBefore = secondsBeforeStop(stop, run);
                // Earlier stops push the clock on. A ride's first run, of two stops in sample 40,
                // begins at 201 s and lasts 45 s, so its second stop begins at 200 + 2 + 45 = 247
                // s.
                const QDateTime begin =
                    start.addSecs(std::int64_t{i} * RideSample::SECONDS + secondsBefore + secondsPaused);
                last.pauses.push_back({.secondsBefore = secondsBefore, .start = begin, .end = begin.addSecs(length)});
                secondsPaused += length;
            }
        }
        // `runsMade` already counts this sample's own run, which takes the place before it.
        last.record = i + runsMade;
        samples.push_back(last);
        last.pauses.clear();
    }
}

int Ride::seconds() const
{
    return static_cast<int>(samples.size()) * RideSample::SECONDS;
}

double Ride::total(Quantity quantity) const
{
    double sum = 0;
    for (const RideSample& sample : samples)
        sum += sample.*quantity;
    return sum;
}

double Ride::gain(Quantity quantity) const
{
    double sum = 0;
    for (const RideSample& sample : samples)
        sum += std::max(sample.*quantity, 0.0);
    return sum;
}

double Ride::loss(Quantity quantity) const
{
    // The total is the gain minus the loss: 5, -3 and 2 have a gain of 7 and a total of 4, so the
    // loss is 3.
    return gain(quantity) - total(quantity);
}

double Ride::average(Quantity quantity) const
{
    return total(quantity) / static_cast<double>(samples.size());
}

const RideSample& Ride::highest(Quantity quantity) const
{
    // The range only views `samples`, so the reference stays good as long as that list is
    // unchanged. Of equal values the first wins.
    return *std::ranges::max_element(numberedSamples(samples), {}, quantity);
}

const RideSample& Ride::lowest(Quantity quantity) const
{
    return *std::ranges::min_element(numberedSamples(samples), {}, quantity);
}

}  // namespace kelvo::sim
