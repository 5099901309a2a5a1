#pragma once

#include "model/converter/Converter.h"
#include "model/dataProvider/WheelsizeUnit.h"

#include <QString>

namespace kelvo {

/// Converts between the units of `WheelsizeUnit`, which spells "millimeters" with a final s.
class WheelsizeConverter : public Converter
{
public:
    static constexpr double MM_TO_INCH = 0.0393700787;

    WheelsizeConverter() : Converter(WheelsizeUnit::MILLIMETERS, WheelsizeUnit::INCH) {}
    WheelsizeConverter(const QString& input, const QString& output) : Converter(input, output) {}

    using Converter::convert;
    double convert(double value) const override;
};

}  // namespace kelvo
