/*
 * Lists the six conversions between metres, feet and millimetres and leaves the choice to
 * `applyFormula`, which also covers equal and unknown units.
 */
#include "model/converter/AltitudeConverter.h"

namespace kelvo {

double AltitudeConverter::convert(double value) const
{
    using U = AltitudeUnit;
    // The lambdas capture nothing, as `Formula` holds plain function pointers. 100000 mm to feet
    // is 100000 / 304.8, about 328.08.
    return applyFormula(
        {
            {U::METER, U::FEET, [](double v) { return v * METER_TO_FEET; }},
            {U::METER, U::MILLIMETER, [](double v) { return v * 1000; }},
            {U::FEET, U::METER, [](double v) { return v / METER_TO_FEET; }},
            {U::FEET, U::MILLIMETER, [](double v) { return v * FEET_TO_MILLIMETER; }},
            {U::MILLIMETER, U::METER, [](double v) { return v / 1000; }},
            {U::MILLIMETER, U::FEET, [](double v) { return v / FEET_TO_MILLIMETER; }},
        },
        value);
}

}  // namespace kelvo
