import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// A footer button that shows its text beside its icon.
IconButton {
    id: control

    signal chosen

    rightPadding: label.width + 1.5 * LayoutSizes.padding
    highlight: true
    onTouchHandler: {
        // An input gives up its text with the focus, which a touch doesn't take from it everywhere.
        forceActiveFocus();
        chosen();
    }

    KitLabel {
        id: label

        x: control.width - width - LayoutSizes.padding / 2
        anchors.verticalCenter: parent.verticalCenter
        styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_WHITE
        text: control.text
    }
}
