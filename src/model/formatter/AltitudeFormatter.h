#pragma once

#include "core/utils/Numbers.h"
#include "model/NumberText.h"
#include "model/formatter/NumberFormatter.h"

#include <QString>

#include <cmath>

namespace kelvo {

/// Formats an altitude as a whole number with grouped digits. NaN shows as 0.
class AltitudeFormatter : public NumberFormatter
{
public:
    QString format(double value) const override
    {
        return formatGrouped(outputFeed ? roundHalfUp(value) : std::trunc(value), 0);
    }
    QString format(const QString& text) const override { return format(leadingNumber(text)); }

    /// Feet are rounded instead of cut: the units store decimetres, which seldom make a whole number of feet.
    bool outputFeed = false;
};

}  // namespace kelvo
