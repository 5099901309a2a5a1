/*
 * Builds the look of a control by starting from an unstyled Style and letting one registered
 * function change it in place. The function is found by kind and style name, and a label takes the
 * same path, with the label style name and traits of its owner. Lookups read the map that
 * registration fills and dispose() empties.
 */
#include "frontend/theme/kit/StyleNameFunctionTheme.h"

namespace kelvo {

Style StyleNameFunctionTheme::style(int kind, const QString& styleName, int traits) const
{
    const auto controlKind = static_cast<Kit::Kind>(kind);
    Style result = Style::unstyled(controlKind, traits);
    // Set before the function runs, so that a style function can still name another editor.
    result.textEditorKind = defaultTextEditorKind;
    if (const StyleFunction* function = functionFor(controlKind, styleName))
        (*function)(result);
    return result;
}

Style StyleNameFunctionTheme::labelStyle(const Style& owner) const
{
    return style(defaultTextRendererKind, owner.labelStyleName, owner.traits);
}

int StyleNameFunctionTheme::buttonState(bool enabled, bool down, bool hovered, bool selected)
{
    if (!enabled)
        return selected ? Kit::DisabledAndSelected : Kit::Disabled;
    if (down)
        return selected ? Kit::DownAndSelected : Kit::Down;
    if (hovered)
        return selected ? Kit::HoverAndSelected : Kit::Hover;
    return selected ? Kit::UpAndSelected : Kit::Up;
}

std::vector<StyleNameFunctionTheme::StyleKey> StyleNameFunctionTheme::registrations() const
{
    std::vector<StyleKey> keys;
    keys.reserve(_functions.size());
    for (const auto& [key, function] : _functions)
        keys.push_back(key);
    return keys;
}

void StyleNameFunctionTheme::dispose()
{
    _functions.clear();
}

const StyleNameFunctionTheme::StyleFunction* StyleNameFunctionTheme::functionFor(Kit::Kind kind,
                                                                                 const QString& styleName) const
{
    const Kit::Kind baseKind = kind == Kit::ToggleButton ? Kit::Button : kind;
    // The order decides. A ToggleButton named "x" tries {ToggleButton, "x"}, then {Button, "x"},
    // then {ToggleButton, ""}, so a toggle's own entry wins over the button's. For other kinds the
    // second key just repeats the first.
    for (const StyleKey& key : {StyleKey{kind, styleName}, StyleKey{baseKind, styleName}, StyleKey{kind, {}}}) {
        if (const auto found = _functions.find(key); found != _functions.end())
            return &found->second;
    }
    return nullptr;
}

}  // namespace kelvo
