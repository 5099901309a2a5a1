import Kelvo.Shell
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// The title band of a screen, over its progress bar.
Rectangle {
    id: root

    required property ScreenHeader header
    readonly property var alignments: ({
            "left": Text.AlignLeft,
            "center": Text.AlignHCenter,
            "right": Text.AlignRight
        })

    objectName: "header"
    height: LayoutSizes.screenTitleHeaderHeight + LayoutSizes.progressBarHeight
    color: Colors.LIGHTGREY

    KitLabel {
        x: LayoutSizes.doublePadding
        width: rightText.x - x - (rightText.text ? LayoutSizes.padding : 0)
        height: LayoutSizes.screenTitleHeaderHeight
        text: root.header.text
        styleName: Theme.TEXT_STYLE_LARGE_ITALIC_BLUE
        horizontalAlignment: root.alignments[root.header.textHorizontalAlign]
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        Accessible.role: Accessible.Heading
    }

    KitLabel {
        id: rightText

        x: root.width - width - LayoutSizes.doublePadding
        width: Math.min(implicitWidth, root.width / 2.5)
        height: LayoutSizes.screenTitleHeaderHeight
        text: root.header.textright
        styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_BLACK
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    T.ProgressBar {
        id: progressGroup

        objectName: "progressBar"
        anchors.bottom: parent.bottom
        // The extra pixel closes the gap that rounding can leave at the right edge.
        width: root.width + 1
        height: LayoutSizes.progressBarHeight
        to: 100
        value: root.header.progress

        background: Rectangle {
            color: root.header.errorMode ? "#FF0000" : Colors.GREEN
        }

        Rectangle {
            width: progressGroup.width * progressGroup.position
            height: progressGroup.height
            color: Colors.BLUE
        }
    }
}
