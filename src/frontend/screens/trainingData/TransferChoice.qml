import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

// The choice view of the download and sharing screens: what was chosen, the rows that say where it is to go, and the
// button that starts the run.
Item {
    id: root

    required property LogTransferScreen screen
    property alias description: description.text
    readonly property alias button: button
    default property alias rows: rows.data

    objectName: "configContainer"
    anchors.fill: parent

    CustomVScrollContainer {
        anchors.top: parent.top
        anchors.bottom: button.top
        anchors.bottomMargin: LayoutSizes.padding
        width: parent.width

        Item {
            width: parent.width
            height: introduction.height + 2 * LayoutSizes.doublePadding

            Column {
                id: introduction

                anchors.centerIn: parent
                width: parent.width - 2 * LayoutSizes.doublePadding
                spacing: LayoutSizes.padding / 2

                Paragraph {
                    styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLUE
                    horizontalAlignment: Text.AlignLeft
                    text: root.screen.selectionText
                }

                Paragraph {
                    id: description

                    styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_BLACK
                    horizontalAlignment: Text.AlignLeft
                }
            }

            RowLine {}
        }

        Column {
            id: rows

            width: parent.width
        }
    }

    ActionButton {
        id: button

        anchors.bottom: parent.bottom
        anchors.bottomMargin: LayoutSizes.doublePadding
        enabled: root.screen.canStart
    }
}
