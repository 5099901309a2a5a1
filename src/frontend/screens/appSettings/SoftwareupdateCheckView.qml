import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

ScreenPage {
    id: root

    required property SoftwareupdateCheck screen

    page: screen

    DeviceStatus {
        Rectangle {
            objectName: "labelBox"
            width: parent.width
            height: notice.height + 2 * LayoutSizes.padding
            visible: notice.text !== ""
            radius: LayoutSizes.padding / 2
            color: Colors.BLUE

            Paragraph {
                id: notice

                anchors.centerIn: parent
                width: parent.width - 2 * LayoutSizes.padding
                text: root.screen.labelBoxText
                styleName: Theme.TEXT_STYLE_LARGE_ITALIC_WHITE
            }
        }

        TextureImage {
            objectName: "okGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.screen.state === SoftwareupdateCheck.NoUpdate
            textureName: Textures.OK_ICON
            touchable: false
        }

        Paragraph {
            objectName: "newVersion"
            text: root.screen.newVersion
            styleName: Theme.TEXT_STYLE_LARGE_ITALIC_BLUE
        }

        Paragraph {
            objectName: "description"
            text: root.screen.description
            styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK_CENTER
        }

        Paragraph {
            text: root.screen.link
            styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLUE
            horizontalAlignment: Text.AlignHCenter

            TapArea {
                objectName: "link"
                text: root.screen.link
                onTapped: root.screen.openDownload()
            }
        }

        Paragraph {
            objectName: "downloadNotice"
            text: root.screen.downloadNotice
            styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK_CENTER
        }

        TextureImage {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: textureName !== ""
            textureName: root.screen.playStoreTextureName
            touchable: false

            TapArea {
                objectName: "linkIcon"
                text: root.screen.newVersion
                onTapped: root.screen.openDownload()
            }
        }

        Gap {}

        ActionButton {
            objectName: "checkBtn"
            visible: root.screen.state !== SoftwareupdateCheck.Searching
            label: LanguageManager.getString("SOFTWAREUPDATE_CHECK_BUTTON")
            onTriggeredHandler: root.screen.checkSoftwareupdate()
        }
    }
}
