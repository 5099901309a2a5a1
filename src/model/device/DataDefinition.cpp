/*
 * Turns a speed into a pace for the distance unit in use, reading that unit afresh on each call.
 */
#include "model/device/DataDefinition.h"

#include "model/DataUtils.h"
#include "model/converter/DistanceConverter.h"
#include "model/dataProvider/MeasurementUnits.h"

#include <algorithm>
#include <cmath>

namespace kelvo {
namespace {

bool showsKilometres()
{
    return DataUtils::getInstance().distanceUnit == DistanceFormat::KILOMETER;
}

}  // namespace

double DataDefinition::calculateSpeedTime(double metresPerSecond)
{
    const double slowest = speedTimeMaximum();
    // In kilometres, 5 m/s gives 200 s, while 0.5 m/s gives 2000 s and is capped at 1200. The test
    // also keeps zero out of the division.
    return metresPerSecond > 0 ? std::min(std::floor(1000 / metresPerSecond * speedTimeFactor()), slowest) : slowest;
}

int DataDefinition::speedTimeMaximum()
{
    return showsKilometres() ? 20 * 60 : 33 * 60;
}

double DataDefinition::speedTimeFactor()
{
    return showsKilometres() ? 1 : DistanceConverter::MILES_TO_KILOMETER;
}

}  // namespace kelvo
