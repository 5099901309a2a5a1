import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

ScreenPage {
    id: root

    required property AppSettings screen

    page: screen

    CustomVScrollContainer {
        anchors.fill: parent

        EditorRow {
            objectName: "languageEditor"
            width: parent.width
            editor: root.screen.languageEditor
        }

        ServiceLogins {}

        MenuButton {
            objectName: "termsButton"
            buttonLabel: LanguageManager.getString("COPYRIGHT_BUTTON")
            onTriggeredHandler: root.screen.showCopyright()
        }

        MenuButton {
            objectName: "updateButton"
            buttonLabel: LanguageManager.getString("APP_SETTINGS.UPDATE_BUTTON")
            onTriggeredHandler: root.screen.showSoftwareupdate()
        }

        KitLabel {
            objectName: "versionLabel"
            width: parent.width
            height: LayoutSizes.editorRowHeight
            text: root.screen.versionLabel
            styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_GREY
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
