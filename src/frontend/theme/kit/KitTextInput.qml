import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// One line of editable text. `placeholderText` is its prompt.
T.TextField {
    id: control

    property string styleName
    property bool hasError: false
    readonly property controlStyle look: Theme.style(Kit.TextInput, styleName)
    readonly property controlStyle editorLook: Theme.style(look.textEditorKind, look.textEditorStyleName)
    readonly property int controlState: !enabled ? Kit.Disabled : activeFocus ? Kit.Focused : hasError ? Kit.Invalid : Kit.Up
    readonly property characterFormat format: editorLook.formatFor(controlState)

    implicitWidth: Math.max(look.minWidth, implicitBackgroundWidth)
    implicitHeight: Math.max(look.minHeight, implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    rightPadding: look.paddingRight
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft + (look.icon.isSet ? icon.width + look.gap : 0)
    horizontalAlignment: editorLook.horizontalAlign
    verticalAlignment: look.verticalAlign
    font: format.font
    color: format.color
    selectionColor: Colors.BLUE
    selectedTextColor: Colors.WHITE
    readOnly: !look.isEditable
    selectByMouse: look.isSelectable

    containmentMask: TouchArea {
        control: control
        minWidth: control.look.minTouchWidth
        minHeight: control.look.minTouchHeight
    }

    background: SkinView {
        skin: control.look.skin
        controlState: control.controlState
    }

    SkinView {
        id: icon

        x: control.look.paddingLeft
        anchors.verticalCenter: parent.verticalCenter
        skin: control.look.icon
        controlState: control.controlState
    }

    KitText {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: control.length === 0 && control.preeditText === ""
        look: Theme.labelStyle(control.look)
        horizontalAlignment: control.horizontalAlignment
        text: control.placeholderText
    }
}
