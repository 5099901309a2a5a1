import Kelvo.Screens
import Kelvo.Theme
import QtQuick

// The row of one file format. A tap anywhere on it flips its check box.
ChoiceRow {
    id: root

    property alias checked: check.checked

    signal toggled

    MouseArea {
        anchors.fill: parent
        onClicked: {
            check.toggle();
            root.toggled();
        }
    }

    KitCheck {
        id: check

        x: parent.width - width - LayoutSizes.doublePadding
        anchors.verticalCenter: parent.verticalCenter
        onToggled: root.toggled()

        Accessible.name: root.title
    }
}
