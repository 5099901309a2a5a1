import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import QtQuick

DeviceScreenPage {
    id: root

    required property DeleteTrainings screen

    devicePage: screen
    progressView.objectName: "deleteProgress"
    progressView.title: LanguageManager.getString("DELETE_TRAININGS.PROGRESS_TITLE")
    progressView.status: LanguageManager.getString("DELETE_TRAININGS.PROGRESS_DESCRIPTION")
    completeView.objectName: "deleteComplete"
    completeView.title: LanguageManager.getString("DELETE_TRAININGS.COMPLETE_TITLE")

    DeviceStatus {
        status: LanguageManager.getString("DELETE_TRAININGS.INVITATION")

        Gap {}

        ActionButton {
            objectName: "deleteButton"
            label: LanguageManager.getString("DELETE_BUTTON")
            onTriggeredHandler: root.screen.deleteFlash()
        }
    }
}
