import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import QtQuick

ScreenPage {
    id: root

    required property Videos screen

    page: screen

    CustomVScrollContainer {
        objectName: "statusContainer"
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.screen.tiles

            YoutubeItemView {}
        }
    }

    DeviceStatus {
        objectName: "notSetUp"
        visible: !root.screen.isSetUp
        status: LanguageManager.getString("VIDEOS.NOT_SET_UP")
    }
}
