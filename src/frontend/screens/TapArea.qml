import Kelvo.Controls
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// Makes the item that it lies in a link: it takes taps and the keyboard. `text` is its accessible name.
T.AbstractButton {
    id: control

    signal tapped

    anchors.fill: parent
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Link
    Accessible.onPressAction: tapped()

    FocusFrame {
        anchors.margins: 0
        visible: control.visualFocus
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    TapDetector {
        target: control
        onTapped: control.tapped()
    }
}
