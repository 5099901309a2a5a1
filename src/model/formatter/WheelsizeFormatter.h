#pragma once

#include "model/NumberText.h"
#include "model/formatter/NumberFormatter.h"

#include <QString>

namespace kelvo {

/// Formats a wheel size with grouped digits. NaN shows as 0.
class WheelsizeFormatter : public NumberFormatter
{
public:
    QString format(double value) const override { return formatGrouped(value, fractionalDigits); }
    QString format(const QString& text) const override { return format(leadingNumber(text)); }
};

}  // namespace kelvo
