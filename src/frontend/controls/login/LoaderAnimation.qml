pragma ComponentBehavior: Bound

import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// The spinner of a running login check. Without its atlas it shows nothing.
Item {
    id: root

    readonly property var frames: AssetsManager.getTextures("loaderAnimation", "frame_")
    readonly property int framesPerSecond: 30
    readonly property real frameScale: 0.4
    property real position

    implicitWidth: frameScale * (frames[0]?.width ?? 0)
    implicitHeight: frameScale * (frames[0]?.height ?? 0)
    opacity: 0.8

    Repeater {
        model: root.frames.length

        TextureView {
            required property int index

            width: root.width
            height: root.height
            visible: index === Math.floor(root.position) % root.frames.length
            picture: root.frames[index]
        }
    }

    NumberAnimation on position {
        from: 0
        to: root.frames.length
        duration: 1000 * root.frames.length / root.framesPerSecond
        loops: Animation.Infinite
        running: root.frames.length > 0
    }
}
