import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

DeviceScreenPage {
    id: root

    required property DeviceSettings screen

    devicePage: screen
    footer.singleCenteredButton: true
    footerButtons: FooterAction {
        objectName: "uploadBtn"
        visible: root.isConnectedViewShown
        image: Textures.UPLOAD_ICON
        text: LanguageManager.getString("BUTTON_LABEL_UPLOAD")
        onChosen: root.screen.uploadData()
    }

    CustomVScrollContainer {
        objectName: "editors"
        anchors.fill: parent

        Repeater {
            model: root.screen.categories

            EditorCategory {
                required property var modelData

                label: modelData.label
                editors: modelData.editors
            }
        }

        Item {
            width: parent.width
            height: 2 * LayoutSizes.buttonHeight
            visible: root.screen.hasTotals

            ActionButton {
                objectName: "resetTotalsButton"
                anchors.verticalCenter: parent.verticalCenter
                label: LanguageManager.getString("RESET_TOTALS_BUTTON")
                onTriggeredHandler: root.screen.resetTotals()
            }
        }
    }
}
