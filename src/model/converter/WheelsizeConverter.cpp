/*
 * Converts wheel sizes between millimetres and inches, with one factor for both directions: 700 mm
 * are about 27.56 inches, and dividing leads back.
 */
#include "model/converter/WheelsizeConverter.h"

namespace kelvo {

double WheelsizeConverter::convert(double value) const
{
    using U = WheelsizeUnit;
    return applyFormula(
        {
            {U::MILLIMETERS, U::INCH, [](double v) { return v * MM_TO_INCH; }},
            {U::INCH, U::MILLIMETERS, [](double v) { return v / MM_TO_INCH; }},
        },
        value);
}

}  // namespace kelvo
