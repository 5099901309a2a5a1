#pragma once

#include "file/mapping/LogTimeline.h"
#include "fit/DateTime.h"
#include "fit/Mesg.h"
#include "fit/custom/FitConverter.h"
#include "model/device/DataDefinition.h"

#include <cmath>
#include <limits>

/// What the three FIT mappers have in common.
namespace kelvo::fitMapping {

constexpr double MILLIMETRES_PER_METRE = 1000;
constexpr double HUNDREDTHS_PER_SECOND = 100;

/// An empty message in which a value beyond its field's range becomes invalid, not another plausible value.
template <class MesgClass>
MesgClass makeMesg(int localNum)
{
    MesgClass mesg;
    mesg.setLocalNum(localNum);
    mesg.outOfRange = fit::OutOfRange::Invalidate;
    return mesg;
}

inline fit::DateTime timeAt(const LogTimeline& timeline, double trainingTime)
{
    return fit::DateTime(timeline.millisecondsSince1970(trainingTime));
}

inline bool hasPosition(const DataDefinition& point)
{
    return point.latitude != 0 && point.longitude != 0;
}

/// Not a number, and so invalid, for an angle that would wrap round to another place.
inline double semicircles(double degrees)
{
    if (std::abs(degrees) <= 180)
        return fit::FitConverter::convertDegreeToSemicircles(degrees);
    return std::numeric_limits<double>::quiet_NaN();
}

/// Fills the fields that a lap and a session take from their marker or log in the same way.
template <class SummaryMesg>
void setStatistics(SummaryMesg& mesg, const DataDefinition& values)
{
    mesg.setTotalCalories(values.calories);
    mesg.setAvgSpeed(values.averageSpeed);
    mesg.setMaxSpeed(values.maximumSpeed);
    mesg.setAvgHeartRate(values.averageHeartrate);
    mesg.setMaxHeartRate(values.maximumHeartrate);
    mesg.setMinHeartRate(values.minimumHeartrate);
    mesg.setAvgCadence(values.averageCadence);
    mesg.setMaxCadence(values.maximumCadence);
    mesg.setAvgPower(values.averagePower);
    mesg.setMaxPower(values.maximumPower);
    mesg.setTotalAscent(values.altitudeUphill / MILLIMETRES_PER_METRE);
    mesg.setTotalDescent(values.altitudeDownhill / MILLIMETRES_PER_METRE);
}

/// The devices' clocks stand still in a pause, so the three durations are one.
template <class SummaryMesg>
void setDurations(SummaryMesg& mesg, double seconds)
{
    mesg.setTotalElapsedTime(seconds);
    mesg.setTotalTimerTime(seconds);
    mesg.setTotalMovingTime(seconds);
}

}  // namespace kelvo::fitMapping
