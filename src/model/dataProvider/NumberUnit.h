#pragma once

#include "model/converter/Converter.h"
#include "model/dataProvider/OptionList.h"
#include "model/formatter/Formatter.h"

#include <QString>

namespace kelvo {

/// Builds the choices of a picker from a range of whole numbers.
struct NumberUnit
{
    /// The codes run from `first` to `last`; fractions of these and of `step` are cut off, and a step below 1 gives no
    /// entries. A label is the code converted and formatted, or without `format` the bare code, and then the suffix.
    static OptionList getVector(double first, double last, const QString& suffix = {}, double step = 1,
                                const ConvertFunction& convert = {}, const FormatFunction& format = {});
};

}  // namespace kelvo
