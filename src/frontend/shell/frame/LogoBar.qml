import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// The blue bar with the logo, on top of the app and of the side menu.
Rectangle {
    height: LayoutSizes.headerHeight
    color: Colors.BLUE

    TextureImage {
        objectName: "logo"
        anchors.centerIn: parent
        textureName: Textures.MENU_LOGO
        touchable: false
    }
}
