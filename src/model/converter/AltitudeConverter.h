/*
 * Declares the altitude converter and its two factors, one per route into or out of feet.
 */
#pragma once

#include "model/converter/Converter.h"
#include "model/dataProvider/MeasurementUnits.h"

#include <QString>

namespace kelvo {

/// Converts between the units of `AltitudeUnit`.
class AltitudeConverter : public Converter
{
public:
    // Rounded, so metres to feet can differ in the last decimals from the route over millimetres.
    static constexpr double METER_TO_FEET = 3.2808399;
    static constexpr double FEET_TO_MILLIMETER = 304.8;

    AltitudeConverter() : Converter(AltitudeUnit::METER, AltitudeUnit::FEET) {}
    AltitudeConverter(const QString& input, const QString& output) : Converter(input, output) {}

    using Converter::convert;
    // This override alone would hide the text overload of the base, which the using declaration
    // keeps callable.
    double convert(double value) const override;
};

}  // namespace kelvo
