pragma ComponentBehavior: Bound

import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

DeviceScreenPage {
    id: root

    required property TrainingData screen

    devicePage: screen

    footerButtons: [
        FooterAction {
            objectName: "downloadBtn"
            visible: root.isConnectedViewShown
            image: Textures.DOWNLOAD_ICON
            text: LanguageManager.getString("BUTTON_LABEL_DOWNLOAD")
            onChosen: root.screen.downloadData()
        },
        FooterAction {
            objectName: "shareBtn"
            visible: root.isConnectedViewShown
            image: Textures.SHARE_ICON
            text: LanguageManager.getString("BUTTON_LABEL_SHARE")
            onChosen: root.screen.shareData()
        }
    ]

    // Rides whose header the unit could not give are in no row: the rider should know that they are missing.
    Rectangle {
        id: unreadable

        objectName: "unreadableNotice"
        width: parent.width
        height: visible ? notice.height + 2 * LayoutSizes.padding : 0
        visible: root.screen.unreadableNotice !== ""
        color: Colors.BLUE_LIGHT

        KitLabel {
            id: notice

            x: LayoutSizes.doublePadding
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * LayoutSizes.doublePadding
            styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK
            wrapMode: Text.Wrap
            text: root.screen.unreadableNotice
        }

        RowLine {
            color: Colors.DARK_GREY
        }
    }

    CustomList {
        id: trainingData

        objectName: "logList"
        anchors.top: unreadable.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: root.screen.logCount

        delegate: TrainingDataItemView {
            screen: root.screen
            owner: trainingData
        }
    }

    DeviceStatus {
        objectName: "noLogs"
        anchors.fill: undefined
        anchors.top: unreadable.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.screen.logCount === 0
        title: LanguageManager.getString("TRAINING_DATA.EMPTY_TITLE")
        status: LanguageManager.getString("TRAINING_DATA.EMPTY_DESCRIPTION")
    }
}
