/*
 * Turns a numeric range into picker entries whose data is the whole number and whose label may be
 * converted and formatted.
 */
#include "model/dataProvider/NumberUnit.h"

#include "core/utils/Numbers.h"

#include <cstdint>

namespace kelvo {

OptionList NumberUnit::getVector(double first, double last, const QString& suffix, double step,
                                 const ConvertFunction& convert, const FormatFunction& format)
{
    OptionList options;
    const int wholeStep = toInteger<int>(step);
    // A step of 0.5 is cut to 0, with which the loop would never end.
    if (wholeStep <= 0)
        return options;

    // Counts in 64 bits, so that the step past a `last` near the largest int cannot overflow. From
    // 0 to 10 by 4 gives 0, 4 and 8.
    for (std::int64_t next = toInteger<int>(first); next <= toInteger<int>(last); next += wholeStep) {
        const int code = static_cast<int>(next);
        const QString label = format ? format(convert ? convert(code) : code) : QString::number(code);
        options.append({label + suffix, code});
    }
    return options;
}

}  // namespace kelvo
