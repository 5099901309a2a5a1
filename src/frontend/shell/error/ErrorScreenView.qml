import Kelvo.Shell
import Kelvo.Theme
import QtQuick

ScreenPage {
    id: root

    required property ErrorScreen screen

    page: screen

    DeviceStatus {
        objectName: "statusContainer"
        image: Textures.WARNING_ICON
        status: root.screen.errorDescription1

        KitLabel {
            width: parent.width
            visible: text !== ""
            text: root.screen.errorDescription2
            styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_GREY
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
