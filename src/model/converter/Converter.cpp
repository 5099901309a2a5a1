/*
 * Holds what the converters share: reading a number from text and finding the formula for the
 * current pair of units.
 */
#include "model/converter/Converter.h"

#include "model/NumberText.h"

#include <utility>

namespace kelvo {

Converter::Converter(QString input, QString output) : inputFormat(std::move(input)), outputFormat(std::move(output)) {}

double Converter::convert(const QString& text) const
{
    return convert(leadingNumber(text));
}

double Converter::applyFormula(std::initializer_list<Formula> formulas, double value) const
{
    // Has to come before the search, because the tables list no unit paired with itself and such a
    // pair would end in the 0 below.
    if (inputFormat == outputFormat)
        return value;
    for (const Formula& formula : formulas) {
        if (formula.from == inputFormat && formula.to == outputFormat)
            return formula.apply(value);
    }
    return 0;
}

}  // namespace kelvo
