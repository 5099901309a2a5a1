import Kelvo.Controls
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A row of a `CustomList` that shows its entry's label, centred, and in blue while it is selected.
T.ItemDelegate {
    id: row

    required property int index
    required property var modelData
    readonly property KitList owner: ListView.view as KitList
    readonly property bool selected: index === owner?.selectedIndex

    implicitWidth: owner?.width ?? 0
    implicitHeight: LayoutSizes.editorRowHeight
    focusPolicy: Qt.NoFocus
    text: modelData.label
    onClicked: owner.trigger(index)

    Accessible.selected: selected

    background: Rectangle {
        color: Colors.WHITE

        RowLine {}
    }

    contentItem: KitLabel {
        styleName: row.selected ? Theme.TEXT_STYLE_MEDIUM_ITALIC_BLUE : Theme.TEXT_STYLE_MEDIUM_ITALIC_GREY
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: row.text
    }
}
