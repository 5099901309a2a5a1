/*
 * Declares the weight converter with its two factors for pounds.
 */
#pragma once

#include "model/converter/Converter.h"
#include "model/dataProvider/MeasurementUnits.h"

#include <QString>

namespace kelvo {

/// Converts between the units of `WeightUnit`.
class WeightConverter : public Converter
{
public:
    // Rounded to eight decimals, so it matches `LB_TO_G` closely but not to the last digit.
    static constexpr double KG_TO_LB = 2.20462262;
    static constexpr double LB_TO_G = 453.59237;

    WeightConverter() : Converter(WeightUnit::KG, WeightUnit::LB) {}
    WeightConverter(const QString& input, const QString& output) : Converter(input, output) {}

    using Converter::convert;
    // Text input arrives here as well, through the base overload that the using declaration keeps
    // visible.
    double convert(double value) const override;
};

}  // namespace kelvo
