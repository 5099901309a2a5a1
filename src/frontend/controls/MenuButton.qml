import Kelvo.Controls
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A row that leads to another screen: a label and an arrow.
T.Button {
    id: control

    property alias buttonLabel: control.text

    signal triggeredHandler

    implicitWidth: LayoutSizes.appWidth
    implicitHeight: LayoutSizes.editorRowHeight

    Accessible.onPressAction: triggeredHandler()

    background: Rectangle {
        color: control.down ? Colors.LIGHTGREY : Colors.WHITE

        RowLine {}
    }

    RowTitle {
        width: arrow.x - x - LayoutSizes.padding
        text: control.text
    }

    TextureImage {
        id: arrow

        x: control.width - width - LayoutSizes.doublePadding
        anchors.verticalCenter: parent.verticalCenter
        textureName: Textures.MENU_ARROR
        touchable: false
    }

    FocusFrame {
        anchors.margins: 0
        visible: control.visualFocus
    }

    TapDetector {
        target: control
        onTapped: control.triggeredHandler()
    }
}
