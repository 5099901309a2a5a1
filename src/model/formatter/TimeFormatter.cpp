/*
 * Splits a duration into its units from the smallest to the largest and writes each count into the
 * pattern. `FIELDS` drives the loop, which carries the rest from one unit to the next.
 */
#include "model/formatter/TimeFormatter.h"

#include "core/language/Placeholders.h"
#include "core/utils/Numbers.h"
#include "model/NumberText.h"

#include <array>
#include <cmath>

namespace kelvo {
namespace {

// Holds the address of the input type, as a `QString` itself couldn't be part of the constexpr
// table.
struct Field
{
    const QString* inputType;
    QChar letter;
    int perNextField;  ///< 0 for the hours, which have no limit.
};

// The order matters, because each division passes its result on to the next entry.
constexpr std::array FIELDS{
    Field{&TimeFormatter::INPUT_MILLISECONDS, u'm', 10}, Field{&TimeFormatter::INPUT_HUNDREDTHSSECONDS, u'h', 10},
    Field{&TimeFormatter::INPUT_TENSECONDS, u't', 10},   Field{&TimeFormatter::INPUT_SECONDS, u'S', 60},
    Field{&TimeFormatter::INPUT_MINUTES, u'M', 60},      Field{&TimeFormatter::INPUT_HOURS, u'H', 0},
};

}  // namespace

QString TimeFormatter::format(double value) const
{
    if (!std::isfinite(value))
        return {};

    QString text = formatString;
    qint64 rest = 0;
    for (const Field& field : FIELDS) {
        // Units finer than the input see a rest of 0. With hundredths as input, 366100 becomes
        // 3661 seconds after two divisions by 10, then 1 second, 1 minute and 1 hour, so
        // "01:01:01".
        if (*field.inputType == inputType)
            rest = toInteger<qint64>(value);
        qint64 count = rest;
        if (field.perNextField > 0) {
            count = rest % field.perNextField;
            rest /= field.perNextField;
        }

        if (field.letter.isLower())
            text = replaceFirst(text, QStringView(&field.letter, 1), QString::number(count));
        else
            replaceRun(text, field.letter,
                       findRun(text, field.letter).length == 2 ? twoDigits(count) : QString::number(count));
    }
    return text;
}

QString TimeFormatter::format(const QString& text) const
{
    return format(leadingInteger(text));
}

}  // namespace kelvo
