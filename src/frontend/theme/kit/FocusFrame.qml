import Kelvo.Theme
import QtQuick

// Marks the control that the keyboard has reached.
Rectangle {
    anchors.fill: parent
    anchors.margins: -border.width
    radius: 4
    color: "transparent"
    border.width: 2
    border.color: Colors.GREEN
}
