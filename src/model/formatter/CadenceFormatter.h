#pragma once

#include "model/NumberText.h"
#include "model/formatter/NumberFormatter.h"

#include <QString>

#include <cmath>

namespace kelvo {

/// Formats the whole part of a cadence with grouped digits. NaN shows as 0.
class CadenceFormatter : public NumberFormatter
{
public:
    QString format(double value) const override { return formatGrouped(std::trunc(value), 0); }
    QString format(const QString& text) const override { return format(leadingNumber(text)); }
};

}  // namespace kelvo
