import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// A group of editor rows under its label, if it has one.
Column {
    id: root

    property string label
    property alias editors: rows.model

    width: LayoutSizes.appWidth

    Item {
        width: root.width
        height: caption.y + caption.height + LayoutSizes.padding
        visible: root.label !== ""

        KitLabel {
            id: caption

            x: LayoutSizes.doublePadding
            y: LayoutSizes.doublePadding
            width: root.width - 2 * x
            text: root.label
            styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_GREY
        }
    }

    Repeater {
        id: rows

        EditorRow {
            required property EditorItem modelData

            objectName: modelData?.objectName ?? ""
            editor: modelData
        }
    }
}
