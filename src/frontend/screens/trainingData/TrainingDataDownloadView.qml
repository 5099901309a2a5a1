import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick
import QtQuick.Dialogs

DeviceScreenPage {
    id: root

    required property TrainingDataDownload screen

    devicePage: screen
    progressView.objectName: "saveProgress"
    progressView.status: LanguageManager.getString("TRAINING_DATA_DOWNLOAD.PROGRESS_DESCRIPTION")
    completeView.objectName: "saveComplete"
    completeView.title: LanguageManager.getString("TRAINING_DATA_DOWNLOAD.COMPLETE_TITLE")
    completeView.status: screen.folder

    TransferChoice {
        screen: root.screen
        description: LanguageManager.getString("TRAINING_DATA_DOWNLOAD.DESCRIPTION")
        button.objectName: "downloadButton"
        button.label: LanguageManager.getString("BUTTON_LABEL_DOWNLOAD")
        button.onTriggeredHandler: root.screen.downloadLogs()

        FormatRow {
            id: checkTCX

            objectName: "checkTCX"
            title: "TCX"
            detail: LanguageManager.getString("TRAINING_DATA_DOWNLOAD.TCX_DESCRIPTION")
            checked: root.screen.tcxSelected
            onToggled: root.screen.selectFormats(checkTCX.checked, checkFIT.checked)
        }

        FormatRow {
            id: checkFIT

            objectName: "checkFIT"
            title: "FIT"
            detail: LanguageManager.getString("TRAINING_DATA_DOWNLOAD.FIT_DESCRIPTION")
            checked: root.screen.fitSelected
            onToggled: root.screen.selectFormats(checkTCX.checked, checkFIT.checked)
        }

        ChoiceRow {
            id: folderSelection

            objectName: "folderSelection"
            title: LanguageManager.getString("TRAINING_DATA_DOWNLOAD.FOLDER")
            detail: root.screen.folder

            TextureImage {
                objectName: "folderIcon"
                x: parent.width - width - LayoutSizes.doublePadding
                anchors.verticalCenter: parent.verticalCenter
                textureName: Textures.DOWNLOAD_FOLDER
                touchable: false
            }

            TapArea {
                enabled: root.screen.canChooseFolder
                text: folderSelection.title
                onTapped: root.screen.onPathTouch()
            }
        }
    }

    FolderDialog {
        id: folderDialog

        objectName: "folderDialog"
        title: "Choose a directory"
        onAccepted: root.screen.chooseFolder(selectedFolder)
    }

    Connections {
        target: root.screen

        function onFolderDialogRequested(start: url) {
            folderDialog.currentFolder = start;
            folderDialog.open();
        }
    }
}
