#pragma once

#include "model/converter/Converter.h"
#include "model/dataProvider/MeasurementUnits.h"

#include <QString>

namespace kelvo {

/// Converts between the units of `DistanceFormat`. A NaN counts as 0, but a text without a number gives NaN.
class DistanceConverter : public Converter
{
public:
    static constexpr double MILES_TO_KILOMETER = 1.609344;

    DistanceConverter() : Converter(DistanceFormat::KILOMETER, DistanceFormat::MILE) {}
    DistanceConverter(const QString& input, const QString& output) : Converter(input, output) {}

    double convert(double value) const override;
    double convert(const QString& text) const override;

private:
    double convertUnchecked(double value) const;
};

}  // namespace kelvo
