import Kelvo.Theme
import QtQuick

// A check box with its label.
KitButton {
    kind: Kit.Check
    checkable: true

    Accessible.role: Accessible.CheckBox
}
