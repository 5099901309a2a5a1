pragma ComponentBehavior: Bound

import Kelvo.Controls
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// The frame of a modal pop-up that fills the window: a title bar with a close icon, the content, and optionally a
// close button below it. It doesn't close by itself.
KitPopUp {
    id: popUp

    default property alias content: holder.data
    readonly property alias contentHolder: holder
    property string title
    property bool showCloseButton: false
    property color backgroundColor: "#EEEEEE"

    property Component createPopUpHeader: Rectangle {
        implicitHeight: ControlMetrics.HEADER_HEIGHT
        color: Colors.WHITE

        KitLabel {
            x: ControlMetrics.LAYOUT_GAP
            width: closeIcon.x - x
            anchors.verticalCenter: parent.verticalCenter
            styleName: Theme.TEXT_STYLE_LARGE_ITALIC_BLACK
            text: popUp.title
        }

        IconButton {
            id: closeIcon

            objectName: "closeIcon"
            x: parent.width - width - ControlMetrics.LAYOUT_GAP
            anchors.verticalCenter: parent.verticalCenter
            image: Textures.CLOSE_ICON
            text: LanguageManager.getString("CLOSE_BUTTON")
            onClicked: popUp.closeButton_triggeredHandler()
        }

        RowLine {}
    }

    property Component createPopUpFooter: Item {
        implicitHeight: popUp.showCloseButton ? ControlMetrics.FOOTER_HEIGHT : 0
        visible: popUp.showCloseButton

        KitButton {
            y: parent.height - height - ControlMetrics.LAYOUT_GAP
            anchors.horizontalCenter: parent.horizontalCenter
            text: LanguageManager.getString("CLOSE_BUTTON")
            onClicked: popUp.closeButton_triggeredHandler()
        }
    }

    // The user has tapped the close icon or the close button.
    signal closeButton_triggeredHandler

    anchors.centerIn: T.Overlay.overlay
    width: LayoutSizes.stageWidth
    height: LayoutSizes.stageHeight

    contentData: KitPanel {
        id: panel

        anchors.fill: parent
        title: popUp.title
        header: popUp.createPopUpHeader.createObject(panel) as Item
        footer: popUp.createPopUpFooter.createObject(panel) as Item

        background: Rectangle {
            color: popUp.backgroundColor
        }

        Rectangle {
            id: holder

            objectName: "contentHolder"
            anchors.fill: parent
            color: Colors.WHITE
        }
    }
}
