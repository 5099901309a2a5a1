#pragma once

#include <QDateTime>
#include <QString>

namespace kelvo {

/// ISO 8601 texts in UTC, to the second. The extended forms have separators ("2021-03-05T07:08:09Z"), the basic forms
/// have none ("20210305T070809Z").
class ISO8601Util
{
public:
    static QString formatExtendedDateTime(const QDateTime& date);
    static QString formatBasicDateTime(const QDateTime& date);
    static QString formatExtendedDate(const QDateTime& date);
    static QString formatBasicDate(const QDateTime& date);
    static QString formatExtendedTime(const QDateTime& date);
    static QString formatBasicTime(const QDateTime& date);

    /// Reads either form; the result is invalid for any other text.
    static QDateTime parseDateTimeString(const QString& text);
};

}  // namespace kelvo
