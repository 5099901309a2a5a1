#pragma once

#include "model/formatter/Formatter.h"
#include "platform/Text.h"

#include <QString>

#include <utility>

namespace kelvo {

/// Formats a duration by a pattern: "H", "M" and "S" for hours, minutes and seconds, padded when the letter is doubled,
/// and "t", "h" and "m" for the three digits below a second. What the pattern leaves out is dropped, not rounded.
class TimeFormatter : public Formatter
{
public:
    static inline const QString INPUT_MILLISECONDS = u"milliSeconds"_s;
    static inline const QString INPUT_HUNDREDTHSSECONDS = u"hundredthsSecond"_s;
    static inline const QString INPUT_TENSECONDS = u"tenSeconds"_s;  ///< Tenths of a second.
    static inline const QString INPUT_SECONDS = u"seconds"_s;
    static inline const QString INPUT_MINUTES = u"minutes"_s;
    static inline const QString INPUT_HOURS = u"hours"_s;

    TimeFormatter() = default;
    explicit TimeFormatter(QString pattern) : formatString(std::move(pattern)) {}

    /// Null for a value that is not finite.
    QString format(double value) const override;
    QString format(const QString& text) const;

    QString formatString = u"HH:MM:SS"_s;
    QString inputType = INPUT_HUNDREDTHSSECONDS;
};

}  // namespace kelvo
