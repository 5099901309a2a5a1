/*
 * Converts distances through a table of unit pairs, with two entrances that differ in how they
 * treat NaN. Numbers have it replaced by 0 first, while texts go straight to `convertUnchecked`.
 */
#include "model/converter/DistanceConverter.h"

#include "model/NumberText.h"

#include <cmath>

namespace kelvo {

double DistanceConverter::convert(double value) const
{
    return convertUnchecked(std::isnan(value) ? 0 : value);
}

double DistanceConverter::convert(const QString& text) const
{
    // Calling `convert(double)` here would turn a text without a number into 0, and the caller
    // could no longer tell it from a real zero.
    return convertUnchecked(leadingNumber(text));
}

double DistanceConverter::convertUnchecked(double value) const
{
    using U = DistanceFormat;
    // Kilometres are the pivot for miles: 5 miles to metres is 5 * 1.609344 * 1000 = 8046.72. The
    // factor 1609344 is the same mile in millimetres.
    return applyFormula(
        {
            {U::KILOMETER, U::MILE, [](double v) { return v / MILES_TO_KILOMETER; }},
            {U::KILOMETER, U::METER, [](double v) { return v * 1000; }},
            {U::KILOMETER, U::MILLIMETER, [](double v) { return v * 1000 * 1000; }},
            {U::MILE, U::KILOMETER, [](double v) { return v * MILES_TO_KILOMETER; }},
            {U::MILE, U::METER, [](double v) { return v * MILES_TO_KILOMETER * 1000; }},
            {U::MILE, U::MILLIMETER, [](double v) { return v * 1'609'344; }},
            {U::METER, U::KILOMETER, [](double v) { return v / 1000; }},
            {U::METER, U::MILE, [](double v) { return v / (1000 * MILES_TO_KILOMETER); }},
            {U::METER, U::MILLIMETER, [](double v) { return v * 1000; }},
            {U::MILLIMETER, U::KILOMETER, [](double v) { return v / (1000 * 1000); }},
            {U::MILLIMETER, U::MILE, [](double v) { return v / (1000 * 1000 * MILES_TO_KILOMETER); }},
            {U::MILLIMETER, U::METER, [](double v) { return v / 1000; }},
        },
        value);
}

}  // namespace kelvo
