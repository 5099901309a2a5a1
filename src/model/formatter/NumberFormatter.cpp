/*
 * Turns a number into text with a point, then swaps in the decimal separator and inserts the group
 * separators. `ungrouped()` and `grouped()` prepare the fields for the two usual styles, and
 * `formatGrouped()` serves subclasses.
 */
#include "model/formatter/NumberFormatter.h"

#include "model/NumberText.h"
#include "platform/Text.h"

#include <cmath>
#include <limits>

namespace kelvo {

NumberFormatter NumberFormatter::ungrouped(int fractionDigits)
{
    NumberFormatter formatter;
    formatter.fractionalDigits = fractionDigits;
    formatter.decimalSeparator = u"."_s;
    return formatter;
}

NumberFormatter NumberFormatter::grouped(int fractionDigits)
{
    NumberFormatter formatter = ungrouped(fractionDigits);
    formatter.useGrouping = true;
    formatter.groupingSeparator = THIN_SPACE;
    formatter.groupingPattern = u"3"_s;
    return formatter;
}

QString NumberFormatter::format(double value) const
{
    if (std::isnan(value))
        return u"NaN"_s;

    QString text = fixedText(value, fractionalDigits);
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && !decimalSeparator.isEmpty())
        text.replace(point, 1, decimalSeparator);
    // The separators go into the part before the point, so the index found earlier still holds
    // after the point was replaced.
    if (useGrouping)
        insertGroupSeparators(text, point >= 0 ? point : text.size());
    return text;
}

QString NumberFormatter::format(const QString& text) const
{
    // A null text stays null, while an empty one that isn't null fails to parse and becomes NaN.
    if (text.isNull())
        return {};
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return format(isNumber ? value : std::numeric_limits<double>::quiet_NaN());
}

QString NumberFormatter::formatGrouped(double value, int fractionDigits) const
{
    // Works on a plain `NumberFormatter`, so the overridden `format()` of a subclass isn't called
    // again without end.
    NumberFormatter formatter = grouped(fractionDigits);
    formatter.decimalSeparator = decimalSeparator;
    return formatter.format(std::isnan(value) ? 0 : value);
}

void NumberFormatter::insertGroupSeparators(QString& text, qsizetype integerEnd) const
{
    const int patternSize = groupingPattern.toInt();
    const int groupSize = patternSize > 0 ? patternSize : 3;
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    // Runs from right to left, so that an insertion doesn't shift the positions still to come:
    // "1234567" gets separators at 4 and then 1. With "-123456" it stops at 1, which keeps a
    // separator from following the minus sign.
    for (qsizetype position = integerEnd - groupSize; position > firstDigit; position -= groupSize)
        text.insert(position, groupingSeparator);
}

}  // namespace kelvo
