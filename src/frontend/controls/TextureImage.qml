import Kelvo.Controls
import QtQuick

// Shows the texture `textureName`, and reports `triggered` when it is pressed and released. Inside a control that
// takes the touches itself, set `touchable` to false.
TextureGroup {
    id: group

    implicitWidth: source.width
    implicitHeight: source.height

    TextureView {
        width: group.width
        height: group.height
        picture: group.source
    }
}
