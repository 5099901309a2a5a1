/*
 * Fills a date pattern by replacing one placeholder after the other with the parts of the instant
 * in local time. The millisecond version converts its number to a `QDateTime` and hands over to
 * the other.
 */
#include "model/formatter/DateFormatterMx.h"

#include "core/language/Placeholders.h"
#include "core/utils/Numbers.h"
#include "model/dataProvider/SettingOptions.h"

#include <cmath>

namespace kelvo {

QString DateFormatterMx::format(const QDateTime& date) const
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    const QDate day = local.date();
    const QTime time = local.time();

    // The "12" goes first, before a December or a twelfth day could be taken for it.
    QString text = formatString;
    const bool hasTwelveHours = text.contains(ClockUnit::CLOCK_12H);
    text = replaceFirst(text, ClockUnit::CLOCK_12H, time.hour() < 12 ? ClockUnit::AM : ClockUnit::PM);

    // The long form is tested first, because "YY" would also match the first half of "YYYY".
    if (text.contains(u"YYYY"))
        text = replaceFirst(text, u"YYYY", QString::number(day.year()));
    else
        text = replaceFirst(text, u"YY", twoDigits(day.year() % 100));
    text = replaceFirst(text, u"MM", twoDigits(day.month()));
    text = replaceFirst(text, u"DD", twoDigits(day.day()));
    // On a twelve-hour clock, hour 0 gives 11 % 12 + 1 = 12 and hour 13 gives 24 % 12 + 1 = 1.
    text = replaceFirst(text, u"JJ",
                        hasTwelveHours ? QString::number((time.hour() + 11) % 12 + 1) : twoDigits(time.hour()));
    text = replaceFirst(text, u"NN", twoDigits(time.minute()));
    text = replaceFirst(text, u"SS", twoDigits(time.second()));
    return text;
}

QString DateFormatterMx::format(double millisecondsSinceEpoch) const
{
    // NaN and infinity have no integer to convert to.
    if (!std::isfinite(millisecondsSinceEpoch))
        return {};
    return format(QDateTime::fromMSecsSinceEpoch(toInteger<qint64>(millisecondsSinceEpoch)));
}

}  // namespace kelvo
