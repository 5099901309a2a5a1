/*
 * Reads numbers from the start of a text with anchored patterns and writes them in fixed notation,
 * in both directions through Qt calls that ignore the locale.
 */
#include "model/NumberText.h"

#include "platform/Text.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace kelvo {
namespace {

double matchedNumber(const QRegularExpression& pattern, const QString& text)
{
    // Trimming lets the `^` of the patterns meet the first character of the number. Whatever
    // follows the match is ignored: " 12.5 km" gives 12.5.
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    return match.hasMatch() ? match.captured().toDouble() : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double leadingNumber(const QString& text)
{
    static const QRegularExpression NUMBER(uR"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"_s);
    return matchedNumber(NUMBER, text);
}

double leadingInteger(const QString& text)
{
    // "12.9" gives 12 and "1e3" gives 1, but ".5" gives NaN because no digit comes first.
    static const QRegularExpression INTEGER(uR"(^[+-]?\d+)"_s);
    return matchedNumber(INTEGER, text);
}

QString withDecimalPoint(QString text)
{
    if (const qsizetype comma = text.indexOf(u','); comma >= 0)
        text[comma] = u'.';
    return text;
}

QString fixedText(double value, int fractionDigits)
{
    const double magnitude = std::isfinite(value) ? std::abs(value) : 0;
    const QString text =
        QString::number(magnitude, 'f', fractionDigits < 0 ? QLocale::FloatingPointShortest : fractionDigits);
    // The sign is decided on the rounded text: -0.04 with one digit becomes "0.0" and gets no
    // minus, -0.06 becomes "-0.1".
    return value < 0 && text.toDouble() != 0 ? u'-' + text : text;
}

}  // namespace kelvo
