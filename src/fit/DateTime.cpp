/*
 * Converts between milliseconds since 1970 and seconds since the FIT epoch, with not-a-number
 * standing for a missing time throughout.
 */
#include "fit/DateTime.h"

#include "core/utils/Numbers.h"

#include <cmath>

namespace kelvo::fit {

DateTime::DateTime(double millisecondsSince1970) : _timestamp((millisecondsSince1970 - OFFSET) / 1000) {}

DateTime::DateTime(const QDateTime& date)
{
    // An invalid date leaves the timestamp unset.
    if (date.isValid())
        *this = DateTime(static_cast<double>(date.toMSecsSinceEpoch()));
}

QDateTime DateTime::getDate() const
{
    if (!std::isfinite(_timestamp))
        return {};
    // Rounding to whole milliseconds hides the tiny errors of the division by 1000.
    return QDateTime::fromMSecsSinceEpoch(toInteger<qint64>(std::round(_timestamp * 1000 + OFFSET)), Qt::UTC);
}

QString DateTime::toString() const
{
    return getDate().toString(Qt::ISODateWithMs);
}

void DateTime::convertSystemTimeToUTC(double offset)
{
    // False for a missing timestamp, which therefore stays missing.
    if (_timestamp < MIN)
        _timestamp += offset;
}

}  // namespace kelvo::fit
