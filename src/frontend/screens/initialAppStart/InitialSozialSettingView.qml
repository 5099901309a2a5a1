import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

ScreenPage {
    id: root

    required property InitialSozialSetting screen

    page: screen

    Item {
        anchors.top: parent.top
        anchors.bottom: continueButton.top
        width: parent.width

        DeviceStatus {
            status: LanguageManager.getString("INITIAL_START.SERVICES_DESCRIPTION")

            ServiceLogins {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: LayoutSizes.doublePadding
                spacing: LayoutSizes.padding / 2
            }
        }
    }

    ActionButton {
        id: continueButton

        objectName: "continueButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: LayoutSizes.doublePadding
        label: LanguageManager.getString("INITIAL_START.FINISH_BUTTON")
        onTriggeredHandler: root.screen.continueHandler()
    }
}
