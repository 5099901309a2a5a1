/*
 * Turns a lap marker into a standard FIT lap, and fills the marker fields of a custom message. A
 * marker knows only where its lap ends, so the start comes from the previous lap marker, which the
 * caller must hand over in order of time. The custom message needs no such neighbour and no
 * timeline, as it takes its values from the marker alone.
 */
#include "file/mapping/MarkerFITMapper.h"

#include "file/mapping/FITMapping.h"
#include "fit/FITFileEncoder.h"
#include "fit/custom/tern40/OrvelMarkerTERN40Mesg.h"
#include "fit/messages/ActivityMesgs.h"
#include "model/device/marker/Marker.h"

namespace kelvo {

using namespace fitMapping;

namespace {

// One number for each combination of position fields, because a local number stands for one fixed
// set of fields.
int localNumOfLap(bool hasStart, bool hasEnd)
{
    if (hasStart)
        return hasEnd ? MarkerFITMapper::MESG_LAP_WITH_GPS : MarkerFITMapper::MESG_LAP_WITH_GPS_AT_START;
    return hasEnd ? MarkerFITMapper::MESG_LAP_WITH_GPS_AT_END : MarkerFITMapper::MESG_LAP_WITHOUT_GPS;
}

}  // namespace

void MarkerFITMapper::createLapMesgFromMarker(const Marker& marker, const Marker* previous,
                                              fit::FITFileEncoder& encoder) const
{
    const double startTime = previous != nullptr ? previous->trainingTimeAbsolute : 0;
    const double startDistance = previous != nullptr ? previous->distanceAbsolute : 0;
    // The first lap has no earlier marker to take its start from, so its own marker's place serves
    // as both start and end.
    const Marker& startPlace = previous != nullptr ? *previous : marker;

    // Asks the same two questions as the position blocks below. If they differed, the local number
    // would no longer tell which fields the lap has.
    auto lap = makeMesg<fit::LapMesg>(localNumOfLap(hasPosition(startPlace), hasPosition(marker)));
    lap.setEvent(fit::FITEvent::LAP);
    lap.setEventType(fit::EventType::STOP);
    lap.setStartTime(timeAt(_timeline, startTime));
    lap.setTimestamp(timeAt(_timeline, marker.trainingTimeAbsolute));
    if (hasPosition(startPlace)) {
        lap.setStartPositionLat(semicircles(startPlace.latitude));
        lap.setStartPositionLong(semicircles(startPlace.longitude));
    }
    if (hasPosition(marker)) {
        lap.setEndPositionLat(semicircles(marker.latitude));
        lap.setEndPositionLong(semicircles(marker.longitude));
    }
    // From hundredths to seconds: a lap from 6000 to 9050 lasts 30.5.
    setDurations(lap, 0.01 * (marker.trainingTimeAbsolute - startTime));
    lap.setTotalDistance(marker.distanceAbsolute - startDistance);
    setStatistics(lap, marker);
    lap.setIntensity(fit::Intensity::ACTIVE);
    lap.setLapTrigger(fit::LapTrigger::DISTANCE);
    lap.setAvgAltitude(marker.averageAltitude / MILLIMETRES_PER_METRE);
    lap.setMaxAltitude(marker.maximumAltitude / MILLIMETRES_PER_METRE);
    lap.setAvgPosGrade(marker.averageInclineUphill);
    lap.setAvgNegGrade(marker.averageInclineDownhill);
    lap.setMaxPosGrade(marker.maximumInclineUphill);
    lap.setMaxNegGrade(marker.maximumInclineDownhill);
    lap.setMessageIndex(marker.number);
    encoder.write(lap);
}

void MarkerFITMapper::createOrvelMesgFromMarker(const Marker& marker, fit::OrvelMarkerTERN40Mesg& mesg,
                                                fit::FITFileEncoder& encoder)
{
    // The caller made this message, possibly without makeMesg, so the rule for values out of range
    // is set here.
    mesg.outOfRange = fit::OutOfRange::Invalidate;
    mesg.setMarkerTime(marker.trainingTime / HUNDREDTHS_PER_SECOND);
    mesg.setMarkerDistanceAbsolute(marker.distanceAbsolute);
    mesg.setMarkerTimeAbsolute(marker.trainingTimeAbsolute / HUNDREDTHS_PER_SECOND);
    mesg.setMarkerMinimumSpeed(marker.minimumSpeed);
    mesg.setMarkerTimeDownhill(marker.trainingTimeDownhill / HUNDREDTHS_PER_SECOND);
    mesg.setMarkerTimeUphill(marker.trainingTimeUphill / HUNDREDTHS_PER_SECOND);
    encoder.write(mesg);
}

}  // namespace kelvo
