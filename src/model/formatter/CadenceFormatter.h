#pragma once

#include "core/utils/NumberBaseRoundType.h"
#include "core/utils/Numbers.h"
#include "model/NumberText.h"
#include "model/formatter/NumberFormatter.h"

#include <QString>

#include <cmath>

namespace kelvo {

/// Formats a cadence as a whole number with grouped digits. NaN shows as 0.
class CadenceFormatter : public NumberFormatter
{
public:
    QString format(double value) const override { return formatGrouped(rounded(value), 0); }
    QString format(const QString& text) const override { return format(leadingNumber(text)); }

    /// A `NumberBaseRoundType` code. `DOWN` cuts the fraction off.
    QString rounding = NumberBaseRoundType::DOWN;

private:
    double rounded(double value) const
    {
        if (rounding == NumberBaseRoundType::NEAREST)
            return roundHalfUp(value);
        return rounding == NumberBaseRoundType::UP ? std::ceil(value) : std::trunc(value);
    }
};

}  // namespace kelvo
