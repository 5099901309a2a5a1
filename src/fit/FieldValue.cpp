#include "fit/FieldValue.h"

#include "core/utils/DecimalText.h"

#include <limits>

namespace kelvo::fit {

QString FieldValue::toText() const
{
    if (const double* value = number())
        return QString::fromLatin1(DecimalText(*value).c_str());
    return text() != nullptr ? *text() : QString();
}

double FieldValue::toNumber() const
{
    if (const double* value = number())
        return *value;
    bool isNumber = false;
    const double value = toText().toDouble(&isNumber);
    return isNumber ? value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace kelvo::fit
