import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// A headline and a text in the middle of a view. Children, such as a button, follow below them; what doesn't fit
// scrolls.
CustomVScrollContainer {
    id: root

    property string title
    property string status
    // The texture of a picture above the headline, if any.
    property string image
    default property alias extras: column.data

    anchors.fill: parent

    Item {
        width: root.width
        height: Math.max(root.height, column.height + 2 * LayoutSizes.doublePadding)

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * LayoutSizes.doublePadding
            spacing: LayoutSizes.padding

            TextureImage {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.image !== ""
                textureName: root.image
                touchable: false
            }

            KitLabel {
                width: parent.width
                visible: text !== ""
                text: root.title
                styleName: Theme.TEXT_STYLE_LARGE_ITALIC_BLUE
                wrapMode: Text.Wrap
            }

            KitLabel {
                width: parent.width
                visible: text !== ""
                text: root.status
                styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK_CENTER
                wrapMode: Text.Wrap
            }
        }
    }
}
