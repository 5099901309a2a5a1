import Kelvo.Theme
import QtQuick

// A row of a list. The list owns the selection and the keyboard focus.
KitButton {
    kind: Kit.ListItemRenderer
    focusPolicy: Qt.NoFocus

    Accessible.role: Accessible.ListItem
    Accessible.selected: selected
}
