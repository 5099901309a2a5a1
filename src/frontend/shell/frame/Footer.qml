import Kelvo.Controls
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

// The bottom bar. It spreads its icon buttons after the back button, which Android has as a key instead.
Rectangle {
    id: root

    property bool showBackButton: true
    property alias singleCenteredButton: buttonGroup.singleCenteredButton
    default property alias buttons: buttonGroup.data
    readonly property alias backButton: backButton

    objectName: "footer"
    width: LayoutSizes.appWidth
    height: LayoutSizes.footerHeight
    color: Colors.BLUE

    FooterButtonGroup {
        id: buttonGroup

        anchors.fill: parent
        anchors.leftMargin: LayoutSizes.doublePadding
        anchors.rightMargin: LayoutSizes.doublePadding

        IconButton {
            id: backButton

            objectName: "backButton"
            visible: root.showBackButton && !buttonGroup.hasBackKey
            width: visible ? implicitWidth : 0
            image: Textures.BACK_ICON
            highlight: true
            text: LanguageManager.getString("BUTTON_LABEL_BACK")
            onTouchHandler: ViewHandler.goBack()
        }
    }
}
