import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import QtQuick

DeviceScreenPage {
    required property DeviceSettingsUpload screen

    devicePage: screen
    progressView.objectName: "uploadContainer"
    progressView.title: LanguageManager.getString("DEVICE_SETTINGS.PROGRESS_TITLE")
    progressView.status: LanguageManager.getString("DEVICE_SETTINGS.PROGRESS_DESCRIPTION")
    completeView.objectName: "sucessfullContainer"
    completeView.title: LanguageManager.getString("DEVICE_SETTINGS.COMPLETE_TITLE")
}
