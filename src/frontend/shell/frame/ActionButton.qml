import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// The main button of a view, from margin to margin.
BorderButton {
    anchors.horizontalCenter: parent.horizontalCenter
    buttonWidth: LayoutSizes.appWidth - 2 * LayoutSizes.doublePadding
    buttonHeight: LayoutSizes.buttonHeight
}
