import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Theme
import QtQuick

// A row of the download screen: a title over a line of detail. Its children lie over it.
Item {
    property alias title: titleLabel.text
    property alias detail: detailLabel.text

    width: parent.width
    height: texts.height + 2 * LayoutSizes.padding

    Column {
        id: texts

        x: LayoutSizes.doublePadding
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * LayoutSizes.doublePadding - LayoutSizes.buttonHeight - LayoutSizes.padding
        spacing: LayoutSizes.padding / 4

        Paragraph {
            id: titleLabel

            styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK
        }

        Paragraph {
            id: detailLabel

            styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_GREY
            horizontalAlignment: Text.AlignLeft
        }
    }

    RowLine {}
}
