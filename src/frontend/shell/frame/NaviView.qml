pragma ComponentBehavior: Bound

import Kelvo.Controls
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

// The side menu: the logo, the large entries that share the height, and the settings entry at the bottom.
Rectangle {
    id: root

    required property Navi navi

    objectName: "navi"
    color: Colors.WHITE

    LogoBar {
        id: logoBar

        width: parent.width
        height: root.navi.MENU_ITEM_HEIGHT
    }

    CustomVScrollContainer {
        id: largeItems

        y: logoBar.height + root.navi.MENU_ITEM_V_GAP
        width: parent.width
        height: root.navi.largeItems.length * (root.navi.LARGE_MENU_ITEM_HEIGHT + root.navi.MENU_ITEM_V_GAP)
        spacing: root.navi.MENU_ITEM_V_GAP

        Repeater {
            model: root.navi.largeItems

            NaviItemView {
                required property NaviItem modelData

                item: modelData
                width: root.width
                height: root.navi.LARGE_MENU_ITEM_HEIGHT
            }
        }
    }

    // Also takes the few pixels that the rounding of the large entries leaves over.
    NaviItemView {
        anchors.top: largeItems.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        item: root.navi.settingsItem
    }
}
