#pragma once

#include <QDateTime>

#include <vector>

namespace kelvo::sim {

/// What to ride. The same plan always gives the same ride.
struct RidePlan
{
    /// The time that the computer's clock shows at the start.
    QDateTime start{QDate(2024, 5, 18), QTime(9, 30)};
    /// One every five seconds; at least 1.
    int samples = 120;
    /// The stops. They, or their runs, are spread evenly over the ride.
    int pauses = 0;
    /// Stops that follow one another within one sample's five seconds, with a few metres ridden between them, come in
    /// runs of this many (1 to 4); the last run may be shorter.
    int longestRunOfPauses = 1;
    /// Picks the route.
    int route = 0;
};

/// A stop in the middle of a sample's five seconds.
struct RidePause
{
    /// The part of the five seconds that was ridden before the stop, counted from the sample before.
    int secondsBefore = 2;
    QDateTime start;
    QDateTime end;
};

/// The state at the end of five seconds of riding.
struct RideSample
{
    static constexpr int SECONDS = 5;

    double distance = 0;     ///< Metres since the last sample.
    double climb = 0;        ///< Metres since the last sample; negative downhill.
    double incline = 0;      ///< Percent; negative downhill.
    double speed = 0;        ///< km/h.
    double altitude = 0;     ///< Metres.
    double latitude = 0;     ///< Degrees north.
    double longitude = 0;    ///< Degrees east.
    double temperature = 0;  ///< °C.
    double heartRate = 0;
    double cadence = 0;
    /// The stops within the sample's five seconds, in order; each is recorded before the sample.
    std::vector<RidePause> pauses;
    /// The sample's place from 0 among the ride's entries: a run of pauses takes one place before its sample, since
    /// each pause of a run stands for the ones before it.
    int record = 0;
};

/// A made-up ride over rolling country, in physical units. Both computers record it in their own format.
class Ride
{
public:
    using Quantity = double RideSample::*;

    explicit Ride(const RidePlan& plan);

    int seconds() const;
    double total(Quantity quantity) const;
    /// The sum of the values above zero, and the sum of those below as a positive number.
    double gain(Quantity quantity) const;
    double loss(Quantity quantity) const;
    double average(Quantity quantity) const;
    /// The sample with the extreme value, among those whose record number fits a log header.
    const RideSample& highest(Quantity quantity) const;
    const RideSample& lowest(Quantity quantity) const;

    QDateTime start;
    std::vector<RideSample> samples;
};

}  // namespace kelvo::sim
