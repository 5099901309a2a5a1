import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import QtQuick

DeviceScreenPage {
    id: root

    required property TrainingDataShare screen

    function reportTicks() {
        screen.selectServices(checkTP.check, checkST.check, checkFB.check);
    }

    devicePage: screen
    progressView.status: LanguageManager.getString("TRAINING_DATA_SHARE.PROGRESS_DESCRIPTION")

    TransferChoice {
        screen: root.screen
        description: LanguageManager.getString("TRAINING_DATA_SHARE.DESCRIPTION")
        button.objectName: "shareButton"
        button.label: LanguageManager.getString("BUTTON_LABEL_SHARE")
        button.onTriggeredHandler: root.screen.shareLogs()

        SozialNetworkButton {
            id: checkTP

            objectName: "checkTP"
            currentOAuth: SharingAccounts.trainingPeaks
            buttonModeLogin: false
            onCheckChanged: root.reportTicks()
        }

        SozialNetworkButton {
            id: checkST

            objectName: "checkST"
            currentOAuth: SharingAccounts.strava
            buttonModeLogin: false
            onCheckChanged: root.reportTicks()
        }

        SozialNetworkButton {
            id: checkFB

            objectName: "checkFB"
            currentOAuth: SharingAccounts.facebook
            buttonModeLogin: false
            onCheckChanged: root.reportTicks()
        }
    }

    ShareCommentPopUpView {
        rules: root.screen.commentPopUp
    }
}
