import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A push button, or a toggle button when it is checkable. It draws every style that has a skin, an icon and a label.
T.Button {
    id: control

    property int kind: checkable ? Kit.ToggleButton : Kit.Button
    property string styleName
    property bool selected: checked
    property controlStyle look: Theme.style(kind, styleName)
    readonly property int controlState: Theme.buttonState(enabled, down, hovered, selected)

    implicitWidth: Math.max(look.minWidth, implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitBackgroundHeight,
                             implicitContentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    rightPadding: look.paddingRight
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft

    containmentMask: TouchArea {
        control: control
        minWidth: control.look.minTouchWidth
        minHeight: control.look.minTouchHeight
    }

    background: SkinView {
        skin: control.look.skin
        controlState: control.controlState
    }

    contentItem: ButtonContent {
        look: control.look
        controlState: control.controlState
        text: control.text
    }

    FocusFrame {
        visible: control.visualFocus
    }
}
