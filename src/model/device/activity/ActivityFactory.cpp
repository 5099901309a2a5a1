/*
 * Creates logs and samples whose flags announce the values that the unit's family supplies, while
 * the values themselves stay at their defaults for the caller to fill in. The unit's type must
 * therefore be set before either method runs. A sample finds its family through the log's weak
 * reference to the unit.
 */
#include "model/device/activity/ActivityFactory.h"

#include "model/device/UnitR9GPS.h"

namespace kelvo {

std::shared_ptr<Activity> ActivityFactory::createActivityFromUnitType(const std::shared_ptr<Unit>& unit)
{
    auto log = std::make_shared<Activity>();
    log->unit = unit;
    // Without a known unit the log is still usable, but no flag is set.
    if (!unit || !unit->isKnownFamily())
        return log;

    log->trainingTimeDefined = log->distanceDefined = log->altitudeUphillDefined = true;
    log->averageSpeedDefined = log->maximumSpeedDefined = true;
    log->minimumTemperatureDefined = log->maximumTemperatureDefined = true;
    log->averageHeartrateDefined = log->maximumHeartrateDefined = true;
    log->averageCadenceDefined = log->caloriesDefined = true;

    if (unit->type == Unit::R41WLX) {
        log->maximumCadenceDefined = true;
    } else {
        // The wireless log keeps a rate of 0 here, so its rate has to come from elsewhere.
        log->samplingRate = UnitR9GPS::SAMPLING_RATE;
        log->latitudeStartDefined = log->latitudeEndDefined = true;
        log->altitudeDownhillDefined = log->maximumAltitudeDefined = true;
        log->averageInclineUphillDefined = log->maximumInclineUphillDefined = true;
        log->averageInclineDownhillDefined = log->maximumInclineDownhillDefined = true;
    }
    return log;
}

ActivityEntry ActivityFactory::createLogEntryFromLog(const Activity& activity)
{
    ActivityEntry entry;
    // This is a plain pointer, so the log must outlive the entry.
    entry.logReference = &activity;
    // Once the unit is gone the lock yields null, and the entry comes back with no flags set.
    const auto unit = activity.unit.lock();
    if (!unit || !unit->isKnownFamily())
        return entry;

    entry.trainingTimeDefined = entry.trainingTimeAbsoluteDefined = true;
    entry.distanceDefined = entry.distanceAbsoluteDefined = true;
    entry.altitudeDefined = entry.inclineDefined = entry.speedDefined = entry.temperatureDefined = true;
    entry.cadenceDefined = entry.heartrateDefined = entry.caloriesDefined = true;

    if (unit->type == Unit::R9GPS) {
        entry.latitudeDefined = entry.longitudeDefined = true;
        entry.altitudeUphillDefined = entry.altitudeDownhillDefined = true;
    }
    return entry;
}

}  // namespace kelvo
