#include "frontend/controls/editors/EditorItemTextInput.h"

#include "model/NumberText.h"
#include "platform/Text.h"

#include <cmath>

namespace kelvo {

QRegularExpression EditorItemTextInput::restrict() const
{
    // The shown value must stay editable, and that may hold a thin space.
    return QRegularExpression(u"[-0-9.,%1]*"_s.arg(THIN_SPACE));
}

double EditorItemTextInput::parse(const QString& text) const
{
    const double shown = leadingNumber(withDecimalPoint(text).remove(THIN_SPACE));
    return std::isnan(shown) ? value() : backConverted(clamped(shown));
}

}  // namespace kelvo
