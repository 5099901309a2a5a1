import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

DeviceScreenPage {
    id: root

    required property DeviceAGPS screen

    devicePage: screen
    progressView.objectName: "transferProgress"
    progressView.title: LanguageManager.getString("DEVICE_AGPS.PROGRESS_TITLE")
    progressView.status: LanguageManager.getString("DEVICE_AGPS.PROGRESS_DESCRIPTION")
    completeView.objectName: "transferComplete"
    completeView.title: LanguageManager.getString("DEVICE_AGPS.COMPLETE_TITLE")

    DeviceStatus {
        visible: !root.screen.agpsSupported
        status: LanguageManager.getString("DEVICE_AGPS.DESCRIPTION_NOT_SUPPORTED")
    }

    DeviceStatus {
        visible: root.screen.agpsSupported
        status: LanguageManager.getString("DEVICE_AGPS.DESCRIPTION")

        Paragraph {
            objectName: "validity"
            text: root.screen.lastTransferredInfo
            styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_BLUE
            horizontalAlignment: Text.AlignHCenter
        }

        Gap {}

        ActionButton {
            objectName: "deleteButton"
            label: LanguageManager.getString("DEVICE_AGPS.TRANSFER_BUTTON")
            onTriggeredHandler: root.screen.transferAGPS()
        }
    }
}
