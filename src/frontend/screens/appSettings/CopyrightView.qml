pragma ComponentBehavior: Bound

import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

ScreenPage {
    id: root

    required property Copyright screen

    page: screen

    CustomVScrollContainer {
        objectName: "statusContainer"
        anchors.fill: parent

        Column {
            padding: LayoutSizes.doublePadding
            // The first heading brings its own.
            topPadding: 0
            spacing: LayoutSizes.padding

            Repeater {
                model: root.screen.lines

                Paragraph {
                    id: line

                    required property var modelData

                    width: LayoutSizes.appWidth - 2 * LayoutSizes.doublePadding
                    height: implicitHeight + (modelData.isHeading ? LayoutSizes.doublePadding : 0)
                    verticalAlignment: Text.AlignBottom
                    text: modelData.text
                    styleName: modelData.styleName

                    TapArea {
                        objectName: "link"
                        visible: line.modelData.isLink
                        text: line.text
                        onTapped: root.screen.openLink(text)
                    }
                }
            }
        }
    }
}
