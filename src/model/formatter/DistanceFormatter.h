#pragma once

#include "model/formatter/Formatter.h"
#include "platform/Text.h"

#include <QString>

#include <utility>

namespace kelvo {

/// Formats a distance by a pattern in which "K" stands for the whole part and each "M" for a fraction digit. The
/// fraction is cut like that of an odometer; only a pattern without "M" rounds.
class DistanceFormatter : public Formatter
{
public:
    DistanceFormatter() = default;
    explicit DistanceFormatter(QString pattern) : formatString(std::move(pattern)) {}

    QString format(double value) const override;
    /// Also takes a decimal comma.
    QString format(const QString& text) const;

    QString formatString = u"K,MM"_s;
};

}  // namespace kelvo
