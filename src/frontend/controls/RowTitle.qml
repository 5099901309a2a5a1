import Kelvo.Theme
import QtQuick

// The caption at the left of a row. One that is too long for its width wraps, and then shrinks.
KitLabel {
    x: LayoutSizes.doublePadding
    height: parent.height
    styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
}
