import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A horizontal bar that fills from the left.
T.ProgressBar {
    id: control

    property string styleName
    property controlStyle look: Theme.style(Kit.ProgressBar, styleName)
    readonly property int controlState: enabled ? Kit.Up : Kit.Disabled

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight

    background: SkinView {
        skin: control.look.skin
        controlState: control.controlState
    }

    contentItem: Item {
        SkinView {
            width: parent.width * control.position
            height: parent.height
            skin: control.look.fill
            controlState: control.controlState
        }
    }
}
