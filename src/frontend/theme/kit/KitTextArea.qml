import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// Several lines of editable text, which wrap and scroll.
FocusScope {
    id: control

    property string styleName
    property bool hasError: false
    property alias text: editor.text
    readonly property alias editor: editor
    readonly property controlStyle look: Theme.style(Kit.TextArea, styleName)
    readonly property controlStyle editorLook: Theme.style(look.textEditorKind, look.textEditorStyleName)
    readonly property int controlState: !enabled ? Kit.Disabled : activeFocus ? Kit.Focused : hasError ? Kit.Invalid : Kit.Up
    readonly property characterFormat format: editorLook.formatFor(controlState)

    implicitWidth: background.implicitWidth
    implicitHeight: background.implicitHeight

    SkinView {
        id: background

        anchors.fill: parent
        skin: control.look.skin
        controlState: control.controlState
    }

    Flickable {
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: KitScrollBar {}

        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitHeight: contentHeight + topPadding + bottomPadding
            focus: true
            topPadding: control.editorLook.paddingTop
            rightPadding: control.editorLook.paddingRight
            bottomPadding: control.editorLook.paddingBottom
            leftPadding: control.editorLook.paddingLeft
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: control.format.font
            color: control.format.color
            selectionColor: Colors.BLUE
            selectedTextColor: Colors.WHITE
            selectByMouse: true

            // Tab moves on, as everywhere else, and does not end up in the text.
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
