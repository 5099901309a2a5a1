#pragma once

#include "model/format/DateFormat.h"
#include "model/formatter/Formatter.h"
#include "platform/Text.h"

#include <QDateTime>
#include <QString>

#include <utility>

namespace kelvo {

/// Formats an instant in local time by a pattern of "YYYY" or "YY", "MM", "DD", "JJ" (hour), "NN" (minute) and "SS".
/// A "12" in the pattern makes the clock one of twelve hours and stands for AM or PM.
class DateFormatterMx : public Formatter
{
public:
    static inline const QString CLOCK_12 = u"JJ:NN 12"_s;
    static inline const QString CLOCK_24 = u"JJ:NN"_s;
    static inline const QString EU_FORMAT = DateFormat::EUROPEAN_FORMAT;
    static inline const QString US_FORMAT = DateFormat::AMERICAN_FORMAT;

    DateFormatterMx() = default;
    explicit DateFormatterMx(QString pattern) : formatString(std::move(pattern)) {}

    /// Null for an invalid date.
    QString format(const QDateTime& date) const;
    QString format(double millisecondsSinceEpoch) const override;

    QString formatString = US_FORMAT;
};

}  // namespace kelvo
