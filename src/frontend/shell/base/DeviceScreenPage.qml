import Kelvo.Controls
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

// What a device screen's view starts from. It shows the one view that the screen has chosen: its children are the
// connected view, and the other five are status blocks, of which the last two want their texts.
ScreenPage {
    id: root

    required property DeviceConnectionScreen devicePage
    default property alias connectedView: deviceConnected.data
    readonly property alias progressView: progressView
    readonly property alias completeView: completeView
    readonly property bool isConnectedViewShown: devicePage.view === DeviceConnectionScreen.DeviceConnected

    page: devicePage

    Item {
        objectName: "statusContainer"
        anchors.fill: parent

        DeviceStatus {
            objectName: "deviceNotConnected"
            visible: root.devicePage.view === DeviceConnectionScreen.DeviceNotConnected
            image: Textures.CONNECT_ICON
            title: LanguageManager.getString("DEVICE_STATUS.NOT_CONNECTED_TITLE")
            status: LanguageManager.getString("DEVICE_STATUS.NOT_CONNECTED_DESCRIPTION")
        }

        DeviceStatus {
            objectName: "loadingData"
            visible: root.devicePage.view === DeviceConnectionScreen.LoadingData
            image: Textures.WAIT_ICON
            title: LanguageManager.getString("DEVICE_STATUS.LOADING_TITLE")
            status: LanguageManager.getString("DEVICE_STATUS.LOADING_DESCRIPTION")
        }

        DeviceStatus {
            objectName: "noInternetConnection"
            visible: root.devicePage.view === DeviceConnectionScreen.NoInternetConnection
            image: Textures.OFFLINE_ICON
            title: LanguageManager.getString("DEVICE_STATUS.NO_INTERNET_TITLE")
            status: LanguageManager.getString("DEVICE_STATUS.NO_INTERNET_DESCRIPTION")
        }

        Item {
            id: deviceConnected

            objectName: "deviceConnected"
            anchors.fill: parent
            visible: root.isConnectedViewShown
        }

        DeviceStatus {
            id: progressView

            objectName: "progressView"
            visible: root.devicePage.view === DeviceConnectionScreen.Progress
            image: Textures.WAIT_ICON
            title: LanguageManager.getString("DEVICE_STATUS.LOADING_TITLE")
        }

        DeviceStatus {
            id: completeView

            objectName: "completeView"
            visible: root.devicePage.view === DeviceConnectionScreen.Complete
            image: Textures.OK_ICON
        }
    }
}
