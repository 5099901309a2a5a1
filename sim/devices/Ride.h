#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

namespace kelvo::sim {

/// What to ride. The same plan always gives the same ride.
struct RidePlan
{
    /// The time that the computer's clock shows at the start.
    QDateTime start{QDate(2024, 5, 18), QTime(9, 30)};
    /// One every five seconds; at least 1.
    int samples = 120;
    /// Spread evenly over the ride.
    int pauses = 0;
    /// Picks the route.
    int route = 0;
};

/// A stop in the middle of a sample's five seconds.
struct RidePause
{
    /// The part of the five seconds that was ridden before the stop.
    static constexpr int SECONDS_BEFORE = 2;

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
    std::optional<RidePause> pause;
    /// The sample's place from 0 among all of the ride's records, where a pause takes a place before its sample.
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
