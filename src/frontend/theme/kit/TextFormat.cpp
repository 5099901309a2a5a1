/*
 * Builds fonts of at least one pixel and picks the format of a text for a control's state, from
 * the most specific entry down to a plain fallback.
 */
#include "frontend/theme/kit/TextFormat.h"

#include <algorithm>

namespace kelvo {

TextFormat TextFormat::of(QFont description, int pixelSize, const QColor& color)
{
    // QFont refuses pixel sizes of zero or less, so a size of 0 becomes 1.
    description.setPixelSize(std::max(1, pixelSize));
    return {.font = description, .color = color};
}

TextFormat TextFormats::formatFor(Kit::State state) const
{
    if (states.contains(state))
        return states[state];
    if (Kit::isDisabled(state) && disabled)
        return *disabled;
    if (Kit::isSelected(state) && selected)
        return *selected;
    return normal.value_or(TextFormat{});
}

}  // namespace kelvo
