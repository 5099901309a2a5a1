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

    CustomList {
        id: trainingData

        objectName: "logList"
        anchors.fill: parent
        model: root.screen.logCount

        delegate: TrainingDataItemView {
            screen: root.screen
            owner: trainingData
        }
    }

    DeviceStatus {
        objectName: "noLogs"
        visible: root.screen.logCount === 0
        title: LanguageManager.getString("TRAINING_DATA.EMPTY_TITLE")
        status: LanguageManager.getString("TRAINING_DATA.EMPTY_DESCRIPTION")
    }
}
