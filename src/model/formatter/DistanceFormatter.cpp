#include "model/formatter/DistanceFormatter.h"

#include "model/NumberText.h"

namespace kelvo {

QString DistanceFormatter::format(double value) const
{
    // Cutting the text, not the number: 1.15 times 100 is a little less than 115.
    const qsizetype digits = findRun(formatString, u'M').length;
    const QString number = digits > 0 ? fixedText(value) : fixedText(value, 0);

    QString text = formatString;
    replaceRun(text, u'K', number.section(u'.', 0, 0));
    replaceRun(text, u'M', number.section(u'.', 1).leftJustified(digits, u'0', true));
    return text;
}

QString DistanceFormatter::format(const QString& text) const
{
    return format(leadingNumber(withDecimalPoint(text)));
}

}  // namespace kelvo
