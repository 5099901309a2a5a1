#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The vocabulary that the control kit and a theme share.
namespace kelvo::Kit {

Q_NAMESPACE
QML_ELEMENT

/// The kinds of control for which a theme can register style functions.
enum Kind {
    Alert,
    Button,
    ButtonGroup,
    Callout,
    Check,
    Drawers,
    FullScreenToggleButton,
    GroupedList,
    GroupedListHeaderOrFooterRenderer,
    GroupedListItemRenderer,
    Header,
    Label,
    LayoutGroup,
    List,
    ListItemRenderer,
    MuteToggleButton,
    NativeTextEditor,
    NumericStepper,
    PageIndicator,
    Panel,
    PanelScreen,
    PickerList,
    PlayPauseToggleButton,
    ProgressBar,
    Radio,
    ScrollContainer,
    ScrollScreen,
    ScrollText,
    SeekSlider,
    SimpleScrollBar,
    Slider,
    SpinnerList,
    TabBar,
    TextArea,
    TextAreaEditor,
    TextBlockTextEditor,
    TextCallout,
    TextInput,
    TextRenderer,
    ToggleButton,
    ToggleSwitch,
    VolumeSlider,
};
Q_ENUM_NS(Kind)

/// What a style function may want to know about the control besides its kind. The values combine as flags.
enum Trait {
    /// The control, or the control that owns this label, is a toggle button.
    Toggles = 0x1,
    Vertical = 0x2,
    HasLayout = 0x4,
};
Q_ENUM_NS(Trait)

/// The state of a control, by which its skins and text formats are chosen.
enum State {
    Up,
    Down,
    Hover,
    Disabled,
    UpAndSelected,
    DownAndSelected,
    HoverAndSelected,
    DisabledAndSelected,
    Focused,
    Invalid,
};
Q_ENUM_NS(State)

/// Where an icon or an accessory stands in relation to the label.
enum Position { Left, Right, Bottom };
Q_ENUM_NS(Position)

/// How a picker list shows its choices.
enum PopUpMode { InCallout, InBottomDrawer };
Q_ENUM_NS(PopUpMode)

constexpr bool isSelected(State state)
{
    return state == UpAndSelected || state == DownAndSelected || state == HoverAndSelected ||
           state == DisabledAndSelected;
}

constexpr bool isDisabled(State state)
{
    return state == Disabled || state == DisabledAndSelected;
}

}  // namespace kelvo::Kit
