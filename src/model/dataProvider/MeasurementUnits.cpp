/*
 * Builds the pickers for the units. They offer only units meant for display, so codes such as
 * `MILLIMETER` and `G`, which the converters also take, do not appear.
 */
#include "model/dataProvider/MeasurementUnits.h"

namespace kelvo {

OptionList SpeedUnit::getVector()
{
    return translatedOptions({{u"UNIT_KMH"_s, KILOMETER_PER_HOUR}, {u"UNIT_MPH"_s, MILES_PER_HOUR}});
}

QString SpeedUnit::distanceUnitFor(const QString& speedUnit)
{
    // Only "mph" leads to miles; any other code gives kilometres.
    return speedUnit == MILES_PER_HOUR ? DistanceFormat::MILE : DistanceFormat::KILOMETER;
}

OptionList AltitudeUnit::getVector()
{
    return translatedOptions({{u"ALTITUDE_FORMAT_METER"_s, METER}, {u"ALTITUDE_FORMAT_FEET"_s, FEET}});
}

OptionList TemperatureUnit::getVector()
{
    return translatedOptions({{u"UNIT_CELSIUS"_s, CELSIUS}, {u"UNIT_FAHRENHEIT"_s, FAHRENHEIT}});
}

OptionList WeightUnit::getVector()
{
    return translatedOptions({{u"UNIT_KG"_s, KG}, {u"UNIT_LB"_s, LB}});
}

}  // namespace kelvo
