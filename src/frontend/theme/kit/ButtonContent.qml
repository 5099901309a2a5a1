import Kelvo.Theme
import QtQuick

// The icon, label and accessory of a button, a check box or a row, arranged as its style says.
Item {
    id: root

    required property controlStyle look
    required property int controlState
    required property string text

    readonly property bool hasText: look.hasLabel && text !== ""
    readonly property bool iconLeads: look.iconPosition === Kit.Left
    readonly property bool accessoryLeads: look.accessoryPosition === Kit.Left
    readonly property real iconSpace: look.icon.isSet ? icon.width + (hasText ? look.minGap : 0) : 0
    readonly property real accessorySpace: look.accessory.isSet ? accessory.width + look.minAccessoryGap : 0
    // An infinite gap sends the icon or the accessory to the far edge.
    readonly property bool spreads: label.look.fillsOwnerWidth || (look.icon.isSet && !isFinite(look.gap))
                                    || (look.accessory.isSet && !isFinite(look.accessoryGap))

    implicitWidth: iconSpace + (hasText ? label.implicitWidth : 0) + accessorySpace
    implicitHeight: Math.max(icon.height, hasText ? label.implicitHeight : 0, accessory.height)

    Item {
        x: root.look.horizontalAlign === Qt.AlignHCenter ? Math.round((root.width - width) / 2) : 0
        width: root.spreads ? root.width : Math.min(root.width, root.implicitWidth)
        height: root.height

        SkinView {
            id: icon

            x: root.iconLeads ? label.x - root.iconSpace : label.x + label.width + root.iconSpace - width
            anchors.verticalCenter: parent.verticalCenter
            skin: root.look.icon
            controlState: root.controlState
        }

        KitText {
            id: label

            x: (root.iconLeads ? root.iconSpace : 0) + (root.accessoryLeads ? root.accessorySpace : 0)
            width: Math.max(0, parent.width - root.iconSpace - root.accessorySpace)
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasText
            look: Theme.labelStyle(root.look)
            controlState: root.controlState
            text: root.text
        }

        SkinView {
            id: accessory

            x: root.accessoryLeads ? 0 : parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            skin: root.look.accessory
            controlState: root.controlState
        }
    }
}
