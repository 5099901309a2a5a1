import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// The button of a screen's main action: a kit button inside a blue border. It grows beyond `buttonWidth` when its
// label needs the room.
Rectangle {
    id: root

    property real buttonWidth: 0
    property real buttonHeight: 0
    property alias label: inner.text
    property alias isEnabled: root.enabled
    readonly property alias button: inner

    signal triggeredHandler

    implicitWidth: Math.max(buttonWidth, inner.implicitWidth + 2 * ControlMetrics.BORDER_WIDTH)
    implicitHeight: buttonHeight > 0 ? buttonHeight : inner.implicitHeight + 2 * ControlMetrics.BORDER_WIDTH
    radius: 2 * ControlMetrics.BORDER_WIDTH
    color: enabled ? Colors.BLUE : Colors.LIGHTGREY

    KitButton {
        id: inner

        anchors.fill: parent
        anchors.margins: ControlMetrics.BORDER_WIDTH
        styleName: Theme.BUTTON_STYLE_WHITE_WITH_BLUE_BORDER
        onClicked: root.triggeredHandler()
    }
}
