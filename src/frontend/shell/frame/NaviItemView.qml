import Kelvo.Controls
import Kelvo.Shell
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// One entry of the side menu: its icon, its title and, where it has one, its description.
T.AbstractButton {
    id: root

    required property NaviItem item
    readonly property color bgSkin: Colors.DARK_GREY
    readonly property color highlightSkin: Colors.GREEN
    readonly property real textLeft: (item.iconTexture ? item.ICON_GROUP_WIDTH : 0) + item.ITEM_GAP
    readonly property real textWidth: width - textLeft - item.ITEM_GAP

    objectName: "menu." + item.destination
    text: item.titleText
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        color: root.item.highlighted ? root.highlightSkin : root.bgSkin
    }

    TapDetector {
        target: root
        onTapped: root.item.tap()
    }

    TextureImage {
        x: width < root.item.ICON_GROUP_WIDTH ? (root.item.ICON_GROUP_WIDTH - width) / 2 : root.item.ITEM_GAP
        anchors.verticalCenter: parent.verticalCenter
        textureName: root.item.iconTexture
        touchable: false
    }

    KitLabel {
        x: root.textLeft
        y: description.text ? 2 * root.item.ITEM_GAP : (root.height - height) / 2
        width: root.textWidth
        text: root.text
        styleName: Theme.TEXT_STYLE_EXTRALARGE_NORMAL_WHITE
        fontSizeMode: Text.HorizontalFit
    }

    KitLabel {
        id: description

        x: root.textLeft
        y: root.height / 2
        width: root.textWidth
        text: root.item.descriptionText
        styleName: Theme.TEXT_STYLE_REGULAR_NORMAL_WHITE
        wrapMode: Text.Wrap
        opacity: 0.7
    }

    FocusFrame {
        anchors.margins: border.width
        border.color: Colors.WHITE
        visible: root.visualFocus
    }
}
