import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

DeviceScreenPage {
    id: root

    required property DeviceFirmware screen

    devicePage: screen
    progressView.objectName: "transferProgress"
    progressView.status: LanguageManager.getString("DEVICE_FIRMWARE_UPDATE.PROGRESS_DESCRIPTION")
    completeView.objectName: "transferComplete"
    completeView.image: screen.firmwareUpdateSupported ? Textures.OK_ICON : ""
    completeView.title: screen.firmwareUpdateSupported ? screen.firmwareUpToDate : ""
    completeView.status: screen.firmwareUpdateSupported ? "" : LanguageManager.getString("DEVICE_FIRMWARE_UPDATE.NOT_SUPPORTED")

    DeviceStatus {
        objectName: "updateOffered"
        visible: root.screen.answer === DeviceFirmware.UpdateOffered
        status: root.screen.newFirmwareAvailableInfo

        Gap {}

        ActionButton {
            objectName: "startButton"
            enabled: !root.screen.checking
            label: LanguageManager.getString("DEVICE_FIRMWARE_UPDATE.START_BUTTON")
            onTriggeredHandler: root.screen.startFirmwareUpdate()
        }
    }

    DeviceStatus {
        objectName: "upToDate"
        visible: root.screen.answer === DeviceFirmware.UpToDate
        image: Textures.OK_ICON
        title: root.screen.firmwareUpToDate
    }

    DeviceStatus {
        objectName: "checkFailed"
        visible: root.screen.answer === DeviceFirmware.CheckFailed
        image: Textures.OFFLINE_ICON
        status: LanguageManager.getString("DEVICE_FIRMWARE_UPDATE.CHECK_FAILED")
    }
}
