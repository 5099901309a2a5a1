import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// An on/off switch. A tap assigns `checked`, and so ends a binding on it: use a `Binding` element.
Item {
    id: root

    property bool checked: false
    // Names the switch for assistive technology.
    property alias text: button.text

    // The user has flipped the switch.
    signal toggleChangedFunction(bool checked)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    IconButton {
        id: button

        anchors.centerIn: parent
        image: root.checked ? Textures.TOGGLE_ON : Textures.TOGGLE_OFF
        onClicked: {
            root.checked = !root.checked;
            root.toggleChangedFunction(root.checked);
        }

        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: root.checked
    }
}
