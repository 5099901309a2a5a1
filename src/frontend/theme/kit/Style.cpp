#include "frontend/theme/kit/Style.h"

#include "frontend/theme/kit/KitStyleNames.h"

#include <initializer_list>

namespace kelvo {
namespace {

/// The name that a kind of control gives one of its parts.
struct PartName
{
    Kit::Kind kind;
    QString Style::*part;
    const QString* name;
};

constexpr std::initializer_list<PartName> PART_NAMES = {
    {Kit::Alert, &Style::headerStyleName, &Kit::ALERT_HEADER},
    {Kit::Alert, &Style::labelStyleName, &Kit::ALERT_MESSAGE},
    {Kit::Button, &Style::labelStyleName, &Kit::BUTTON_LABEL},
    {Kit::ButtonGroup, &Style::buttonStyleName, &Kit::BUTTON_GROUP_BUTTON},
    {Kit::Check, &Style::labelStyleName, &Kit::CHECK_LABEL},
    {Kit::GroupedList, &Style::footerStyleName, &Kit::GROUPED_LIST_FOOTER},
    {Kit::GroupedListHeaderOrFooterRenderer, &Style::labelStyleName, &Kit::GROUPED_LIST_CONTENT_LABEL},
    {Kit::GroupedListItemRenderer, &Style::accessoryLabelStyleName, &Kit::ITEM_RENDERER_ACCESSORY_LABEL},
    {Kit::GroupedListItemRenderer, &Style::iconLabelStyleName, &Kit::ITEM_RENDERER_ICON_LABEL},
    {Kit::GroupedListItemRenderer, &Style::labelStyleName, &Kit::ITEM_RENDERER_LABEL},
    {Kit::Header, &Style::labelStyleName, &Kit::HEADER_TITLE},
    {Kit::Label, &Style::labelStyleName, &Kit::LABEL_TEXT_RENDERER},
    {Kit::ListItemRenderer, &Style::accessoryLabelStyleName, &Kit::ITEM_RENDERER_ACCESSORY_LABEL},
    {Kit::ListItemRenderer, &Style::iconLabelStyleName, &Kit::ITEM_RENDERER_ICON_LABEL},
    {Kit::ListItemRenderer, &Style::labelStyleName, &Kit::ITEM_RENDERER_LABEL},
    {Kit::Panel, &Style::headerStyleName, &Kit::PANEL_HEADER},
    {Kit::PanelScreen, &Style::headerStyleName, &Kit::PANEL_SCREEN_HEADER},
    {Kit::PickerList, &Style::buttonStyleName, &Kit::PICKER_LIST_BUTTON},
    {Kit::PickerList, &Style::listStyleName, &Kit::PICKER_LIST_LIST},
    {Kit::Radio, &Style::labelStyleName, &Kit::RADIO_LABEL},
    {Kit::SeekSlider, &Style::maximumTrackStyleName, &Kit::SEEK_SLIDER_MAXIMUM_TRACK},
    {Kit::SeekSlider, &Style::minimumTrackStyleName, &Kit::SEEK_SLIDER_MINIMUM_TRACK},
    {Kit::SeekSlider, &Style::thumbStyleName, &Kit::SEEK_SLIDER_THUMB},
    {Kit::Slider, &Style::thumbStyleName, &Kit::SLIDER_THUMB},
    {Kit::TabBar, &Style::buttonStyleName, &Kit::TAB},
    {Kit::TextArea, &Style::textEditorStyleName, &Kit::TEXT_AREA_TEXT_EDITOR},
    {Kit::TextCallout, &Style::labelStyleName, &Kit::TEXT_CALLOUT_TEXT_RENDERER},
    {Kit::TextInput, &Style::labelStyleName, &Kit::TEXT_INPUT_PROMPT},
    {Kit::TextInput, &Style::textEditorStyleName, &Kit::TEXT_INPUT_TEXT_EDITOR},
    {Kit::ToggleButton, &Style::labelStyleName, &Kit::BUTTON_LABEL},
    {Kit::ToggleSwitch, &Style::minimumTrackStyleName, &Kit::TOGGLE_SWITCH_ON_TRACK},
    {Kit::ToggleSwitch, &Style::thumbStyleName, &Kit::TOGGLE_SWITCH_THUMB},
    {Kit::VolumeSlider, &Style::maximumTrackStyleName, &Kit::VOLUME_SLIDER_MAXIMUM_TRACK},
    {Kit::VolumeSlider, &Style::minimumTrackStyleName, &Kit::VOLUME_SLIDER_MINIMUM_TRACK},
    {Kit::VolumeSlider, &Style::thumbStyleName, &Kit::VOLUME_SLIDER_THUMB},
};

bool centresItsContent(Kit::Kind kind)
{
    switch (kind) {
    case Kit::Button:
    case Kit::FullScreenToggleButton:
    case Kit::Header:
    case Kit::MuteToggleButton:
    case Kit::PlayPauseToggleButton:
    case Kit::TextCallout:
    case Kit::ToggleButton:
        return true;
    default:
        return false;
    }
}

}  // namespace

Style Style::unstyled(Kit::Kind kind, int traits)
{
    Style style;
    style.traits = kind == Kit::ToggleButton ? traits | Kit::Toggles : traits;
    if (centresItsContent(kind))
        style.horizontalAlign = Qt::AlignHCenter;
    for (const auto& [owner, part, name] : PART_NAMES) {
        if (owner == kind)
            style.*part = *name;
    }
    return style;
}

TextFormat Style::formatFor(int state) const
{
    return text.formatFor(static_cast<Kit::State>(state));
}

void Style::setPadding(qreal topAndBottom, qreal leftAndRight)
{
    paddingTop = paddingBottom = topAndBottom;
    paddingLeft = paddingRight = leftAndRight;
}

}  // namespace kelvo
