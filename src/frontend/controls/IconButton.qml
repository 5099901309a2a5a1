import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// A button that is nothing but an icon. Its `text` is not drawn, but names it for assistive technology.
KitButton {
    id: control

    // The name of the icon's texture. A name that no atlas holds shows no icon.
    property string image
    // True lightens the pressed button, but only once it has been assigned.
    property var highlight
    readonly property texture picture: AssetsManager.getTexture(AssetsManager.loaded ? image : "")

    // The button was tapped. Unlike `clicked`, this doesn't follow a finger that has moved.
    signal touchHandler

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    topPadding: padding
    rightPadding: padding
    bottomPadding: padding
    leftPadding: padding
    background: null

    Accessible.onPressAction: {
        touchHandler();
        clicked();
    }

    contentItem: Item {
        implicitWidth: control.picture.width
        implicitHeight: control.picture.height

        TextureView {
            objectName: "icon"
            anchors.centerIn: parent
            picture: control.picture
            opacity: control.enabled ? 1 : 0.4
        }
    }

    Rectangle {
        anchors.fill: parent
        z: -1
        visible: control.down && control.highlight === true
        color: Colors.WHITE
        opacity: 0.5
    }

    TapDetector {
        target: control
        onTapped: control.touchHandler()
    }
}
