/*
 * Gives each lifetime counter its own small struct, so that a totals class has just the counters
 * it inherits. A struct holds the counter as a writable property beside constant bounds, with the
 * maxima taken from `TotalsBounds`, one for each display unit where the unit matters. The structs
 * derive virtually from `PropertyObject`, so the counters combined in one class share a single
 * base object. Distances, times and calories start at 0, altitudes at `UNKNOWN_ALTITUDE` until a
 * value is assigned, for example by `reset()` of the totals.
 */
#pragma once

#include "model/device/AltitudeRange.h"
#include "model/device/PropertyObject.h"

#include <cstdint>
#include <limits>

// The capability interfaces of the totals: one counter each, for bike 1 or 2, with the bounds for its editor. Distances
// are metres, times hundredths of a second, altitudes millimetres and calories kilocalories, and so are all bounds,
// whichever unit the user edits in.

namespace kelvo {

/// The largest and smallest values that the units' counters can display.
struct TotalsBounds
{
    // 99,999 km in metres.
    static constexpr double DISTANCE_MAX_KM = 99'999'000;
    // 99,999 miles of 1609.344 m are 160,932,790.656 m; the fraction is left out.
    static constexpr double DISTANCE_MAX_MI = 160'932'790;
    // (9999 * 3600 + 59 * 60 + 59) * 100. This is above the signed 32-bit limit of 2,147,483,647
    // but fits an unsigned value, so the counters must stay unsigned or become wider.
    static constexpr std::uint32_t TOTALTIME_MAX = 3'599'999'900;  ///< 9999 h 59 min 59 s
    static constexpr double TOTAL_ALTI_MAX_METER = 99'999'000;
    // 99,999 ft of 304.8 mm are 30,479,695.2 mm; the fraction is left out.
    static constexpr double TOTAL_ALTI_MAX_FEET = 30'479'695;
    // Taken from `altitudeRange`, which also bounds the altitudes in the settings, so a change
    // there moves the limits in both places.
    static constexpr double ALTITUDE_M_MIN_IN_MM = altitudeRange::MIN;
    static constexpr double ALTITUDE_M_MAX_IN_MM = altitudeRange::MAX;
    static constexpr double ALTITUDE_FT_MIN_IN_MM = altitudeRange::MIN_FEET;
    // 16,999 ft of 304.8 mm. This is a literal of its own, so a change of `altitudeRange` doesn't
    // reach it.
    static constexpr double ALTITUDE_FT_MAX_IN_MM = 5'181'295.2;
    static constexpr int CALORIES_MAX = 99'999;
};

/// An altitude counter before the unit's totals are read.
constexpr double UNKNOWN_ALTITUDE = std::numeric_limits<double>::quiet_NaN();

// The minimum is 0 in either unit, so only the maximum comes in a kilometre and a mile version.
struct ITotalDistance1 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalDistance1, 0);
    KELVO_PROPERTY(const double, totalDistance1MaxKM, TotalsBounds::DISTANCE_MAX_KM);
    KELVO_PROPERTY(const double, totalDistance1MaxMI, TotalsBounds::DISTANCE_MAX_MI);
    KELVO_PROPERTY(const double, totalDistance1Min, 0);
};

// A struct of its own, so that a totals class for one bike, such as the plain `Totals`, doesn't
// carry it.
struct ITotalDistance2 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalDistance2, 0);
    KELVO_PROPERTY(const double, totalDistance2MaxKM, TotalsBounds::DISTANCE_MAX_KM);
    KELVO_PROPERTY(const double, totalDistance2MaxMI, TotalsBounds::DISTANCE_MAX_MI);
    KELVO_PROPERTY(const double, totalDistance2Min, 0);
};

// Bounded by the same two limits as the total distance.
struct ITotalDistanceUp1 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalDistanceUp1, 0);
    KELVO_PROPERTY(const double, totalDistanceUp1MaxKM, TotalsBounds::DISTANCE_MAX_KM);
    KELVO_PROPERTY(const double, totalDistanceUp1MaxMI, TotalsBounds::DISTANCE_MAX_MI);
    KELVO_PROPERTY(const double, totalDistanceUp1Min, 0);
};

struct ITotalDistanceUp2 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalDistanceUp2, 0);
    KELVO_PROPERTY(const double, totalDistanceUp2MaxKM, TotalsBounds::DISTANCE_MAX_KM);
    KELVO_PROPERTY(const double, totalDistanceUp2MaxMI, TotalsBounds::DISTANCE_MAX_MI);
    KELVO_PROPERTY(const double, totalDistanceUp2Min, 0);
};

struct ITotalDistanceDown1 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalDistanceDown1, 0);
    KELVO_PROPERTY(const double, totalDistanceDown1MaxKM, TotalsBounds::DISTANCE_MAX_KM);
    KELVO_PROPERTY(const double, totalDistanceDown1MaxMI, TotalsBounds::DISTANCE_MAX_MI);
    KELVO_PROPERTY(const double, totalDistanceDown1Min, 0);
};

struct ITotalDistanceDown2 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalDistanceDown2, 0);
    KELVO_PROPERTY(const double, totalDistanceDown2MaxKM, TotalsBounds::DISTANCE_MAX_KM);
    KELVO_PROPERTY(const double, totalDistanceDown2MaxMI, TotalsBounds::DISTANCE_MAX_MI);
    KELVO_PROPERTY(const double, totalDistanceDown2Min, 0);
};

// Has no minimum property, since the unsigned type can't go below 0. Subtracting more than the
// counter holds would wrap round to a huge value.
struct ITotalTrainingTime1 : virtual PropertyObject
{
    KELVO_PROPERTY(std::uint32_t, totalTrainingTime1, 0);
    KELVO_PROPERTY(const std::uint32_t, totalTrainingTime1Max, TotalsBounds::TOTALTIME_MAX);
};

struct ITotalTrainingTime2 : virtual PropertyObject
{
    KELVO_PROPERTY(std::uint32_t, totalTrainingTime2, 0);
    KELVO_PROPERTY(const std::uint32_t, totalTrainingTime2Max, TotalsBounds::TOTALTIME_MAX);
};

// Starts as NaN, so that a counter not read yet differs from one that really is 0. NaN is unequal
// to everything, itself included, and any less-than or greater-than test on it is false, so it has
// to be tested with `std::isnan`.
struct ITotalAltiUp1 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalAltiUp1, UNKNOWN_ALTITUDE);
    KELVO_PROPERTY(const double, totalAltiUp1MaxFeet, TotalsBounds::TOTAL_ALTI_MAX_FEET);
    KELVO_PROPERTY(const double, totalAltiUp1MaxMeter, TotalsBounds::TOTAL_ALTI_MAX_METER);
    KELVO_PROPERTY(const double, totalAltiUp1Min, 0);
};

struct ITotalAltiUp2 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalAltiUp2, UNKNOWN_ALTITUDE);
    KELVO_PROPERTY(const double, totalAltiUp2MaxFeet, TotalsBounds::TOTAL_ALTI_MAX_FEET);
    KELVO_PROPERTY(const double, totalAltiUp2MaxMeter, TotalsBounds::TOTAL_ALTI_MAX_METER);
    KELVO_PROPERTY(const double, totalAltiUp2Min, 0);
};

struct ITotalAltiDown1 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalAltiDown1, UNKNOWN_ALTITUDE);
    KELVO_PROPERTY(const double, totalAltiDown1MaxFeet, TotalsBounds::TOTAL_ALTI_MAX_FEET);
    KELVO_PROPERTY(const double, totalAltiDown1MaxMeter, TotalsBounds::TOTAL_ALTI_MAX_METER);
    KELVO_PROPERTY(const double, totalAltiDown1Min, 0);
};

struct ITotalAltiDown2 : virtual PropertyObject
{
    KELVO_PROPERTY(double, totalAltiDown2, UNKNOWN_ALTITUDE);
    KELVO_PROPERTY(const double, totalAltiDown2MaxFeet, TotalsBounds::TOTAL_ALTI_MAX_FEET);
    KELVO_PROPERTY(const double, totalAltiDown2MaxMeter, TotalsBounds::TOTAL_ALTI_MAX_METER);
    KELVO_PROPERTY(const double, totalAltiDown2Min, 0);
};

// This is a height and not a sum, so its lower bound comes from `altitudeRange` with one version
// per unit, where the climbing counters share a minimum of 0.
struct IMaximumAltitude1 : virtual PropertyObject
{
    KELVO_PROPERTY(double, maximumAltitude1, UNKNOWN_ALTITUDE);
    KELVO_PROPERTY(const double, maximumAltitude1MaxFeet, TotalsBounds::ALTITUDE_FT_MAX_IN_MM);
    KELVO_PROPERTY(const double, maximumAltitude1MaxMeter, TotalsBounds::ALTITUDE_M_MAX_IN_MM);
    KELVO_PROPERTY(const double, maximumAltitude1MinFeet, TotalsBounds::ALTITUDE_FT_MIN_IN_MM);
    KELVO_PROPERTY(const double, maximumAltitude1MinMeter, TotalsBounds::ALTITUDE_M_MIN_IN_MM);
};

// Cleared by `TotalsR41WLX::reset()`; `Totals::reset()` handles just the first bike.
struct IMaximumAltitude2 : virtual PropertyObject
{
    KELVO_PROPERTY(double, maximumAltitude2, UNKNOWN_ALTITUDE);
    KELVO_PROPERTY(const double, maximumAltitude2MaxFeet, TotalsBounds::ALTITUDE_FT_MAX_IN_MM);
    KELVO_PROPERTY(const double, maximumAltitude2MaxMeter, TotalsBounds::ALTITUDE_M_MAX_IN_MM);
    KELVO_PROPERTY(const double, maximumAltitude2MinFeet, TotalsBounds::ALTITUDE_FT_MIN_IN_MM);
    KELVO_PROPERTY(const double, maximumAltitude2MinMeter, TotalsBounds::ALTITUDE_M_MIN_IN_MM);
};

// Whole kilocalories, with a single maximum because the bounds know no second unit for them.
struct ITotalCal1 : virtual PropertyObject
{
    KELVO_PROPERTY(int, totalCal1, 0);
    KELVO_PROPERTY(const int, totalCal1Max, TotalsBounds::CALORIES_MAX);
    KELVO_PROPERTY(const int, totalCal1Min, 0);
};

struct ITotalCal2 : virtual PropertyObject
{
    KELVO_PROPERTY(int, totalCal2, 0);
    KELVO_PROPERTY(const int, totalCal2Max, TotalsBounds::CALORIES_MAX);
    KELVO_PROPERTY(const int, totalCal2Min, 0);
};

}  // namespace kelvo
