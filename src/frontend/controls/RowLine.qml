import Kelvo.Theme
import QtQuick

// The hairline along the bottom edge of a row.
Rectangle {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 1
    color: Colors.LIGHTGREY
}
