import Kelvo.Theme
import QtQuick

// A value and its unit on one baseline.
Row {
    id: root

    property alias value: valueLabel.text
    property alias unit: unitLabel.text

    spacing: LayoutSizes.padding / 2

    KitLabel {
        id: valueLabel

        styleName: Theme.TEXT_STYLE_LARGE_ITALIC_BLUE
        wrapMode: Text.NoWrap
    }

    KitLabel {
        id: unitLabel

        y: valueLabel.baselineOffset - baselineOffset
        styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_GREY
        wrapMode: Text.NoWrap
    }
}
