/*
 * Converts between `QDateTime` and ISO 8601 text. Formatting goes to UTC first, and the basic
 * forms are the extended ones without their separators.
 */
#include "core/utils/ISO8601Util.h"

#include "platform/Text.h"

namespace kelvo {
namespace {

QString withoutSeparators(QString text)
{
    return text.remove(u'-').remove(u':');
}

}  // namespace

QString ISO8601Util::formatExtendedDateTime(const QDateTime& date)
{
    return date.toUTC().toString(Qt::ISODate);
}

QString ISO8601Util::formatBasicDateTime(const QDateTime& date)
{
    return withoutSeparators(formatExtendedDateTime(date));
}

QString ISO8601Util::formatExtendedDate(const QDateTime& date)
{
    return date.toUTC().date().toString(Qt::ISODate);
}

QString ISO8601Util::formatBasicDate(const QDateTime& date)
{
    return withoutSeparators(formatExtendedDate(date));
}

QString ISO8601Util::formatExtendedTime(const QDateTime& date)
{
    return date.toUTC().time().toString(Qt::ISODate);
}

QString ISO8601Util::formatBasicTime(const QDateTime& date)
{
    return withoutSeparators(formatExtendedTime(date));
}

QDateTime ISO8601Util::parseDateTimeString(const QString& text)
{
    // "2021-03-05T07:08:09Z" becomes "20210305070809": eight digits of date, then six of time.
    const QString digits = withoutSeparators(text).remove(u'T').remove(u'Z');
    const QDate day = QDate::fromString(digits.left(8), u"yyyyMMdd");
    const QTime time = QTime::fromString(digits.mid(8, 6), u"HHmmss");
    // `QDateTime` would take an invalid time on a valid date as midnight, so the time is checked
    // here. An invalid date makes the result invalid by itself.
    return time.isValid() ? QDateTime(day, time, Qt::UTC) : QDateTime();
}

}  // namespace kelvo
