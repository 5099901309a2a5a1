import QtQuick

// A `containmentMask` that lets a small control take touches in a larger area around it.
Item {
    required property Item control
    property real minWidth
    property real minHeight

    x: (control.width - width) / 2
    y: (control.height - height) / 2
    width: Math.max(control.width, minWidth)
    height: Math.max(control.height, minHeight)
}
