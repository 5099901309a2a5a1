#pragma once

#include "model/converter/Converter.h"
#include "model/dataProvider/MeasurementUnits.h"

#include <QString>

namespace kelvo {

/// Converts between the speeds and paces of `SpeedUnit`. A pace comes out in whole seconds, and a result that is not
/// finite, such as the pace of standing still, as 0.
class SpeedConverter : public Converter
{
public:
    SpeedConverter() : Converter(SpeedUnit::KILOMETER_PER_HOUR, SpeedUnit::MILES_PER_HOUR) {}
    SpeedConverter(const QString& input, const QString& output) : Converter(input, output) {}

    double convert(double value) const override;
    /// Also takes a decimal comma.
    double convert(const QString& text) const override;

private:
    double convertUnchecked(double value) const;
};

}  // namespace kelvo
