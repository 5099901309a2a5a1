import Kelvo.Controls
import Kelvo.Shell
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// The header bar over the navigator, and the side menu that slides in over both.
Item {
    id: root

    required property MainApplicationDrawer drawer
    // The screens' views are put into this item.
    readonly property alias navigator: navigator

    width: LayoutSizes.appWidth
    height: LayoutSizes.appHeight

    LogoBar {
        id: header

        width: parent.width

        IconButton {
            objectName: "menuIcon"
            x: LayoutSizes.padding
            anchors.verticalCenter: parent.verticalCenter
            image: Textures.MENU_ICON
            highlight: true
            visible: root.drawer.iconVisible
            enabled: root.drawer.mainButtonEnabled
            text: root.drawer.iconLabel
            onTouchHandler: root.drawer.toggleLeftMenu()
        }
    }

    Item {
        id: navigator

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
    }

    T.Drawer {
        id: sideMenu

        parent: T.Overlay.overlay
        width: root.drawer.navi.MENU_ITEM_WIDTH
        height: root.height
        // An open menu can always be pushed shut.
        interactive: root.drawer.opensOnSwipe || visible
        dragMargin: root.drawer.opensOnSwipe ? LayoutSizes.padding : 0
        onOpened: {
            root.drawer.open = true;
            // The lock may have come while a swipe was pulling the menu in.
            if (!root.drawer.open)
                close();
        }
        onAboutToHide: root.drawer.open = false

        T.Overlay.modal: SkinView {
            skin: Theme.style(Kit.Drawers).overlay
        }

        enter: Transition {
            NumberAnimation {
                duration: 250
                easing.type: Easing.OutCubic
            }
        }
        exit: enter

        NaviView {
            anchors.fill: parent
            navi: root.drawer.navi
        }
    }

    Connections {
        function onOpenChanged() {
            if (root.drawer.open)
                sideMenu.open();
            else
                sideMenu.close();
        }

        target: root.drawer
    }
}
