/*
 * Lists the six conversions between kilograms, pounds and grams for `applyFormula` to choose from.
 */
#include "model/converter/WeightConverter.h"

namespace kelvo {

double WeightConverter::convert(double value) const
{
    using U = WeightUnit;
    // Grams to pounds divides by the grams in a pound: 70000 g are 70000 / 453.59237, about 154.32
    // lb.
    return applyFormula(
        {
            {U::KG, U::LB, [](double v) { return v * KG_TO_LB; }},
            {U::KG, U::G, [](double v) { return v * 1000; }},
            {U::LB, U::KG, [](double v) { return v / KG_TO_LB; }},
            {U::LB, U::G, [](double v) { return v * LB_TO_G; }},
            {U::G, U::KG, [](double v) { return v / 1000; }},
            {U::G, U::LB, [](double v) { return v / LB_TO_G; }},
        },
        value);
}

}  // namespace kelvo
