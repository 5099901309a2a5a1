import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// The row of one sharing service: its icon and name, and a login or logout button. With `buttonModeLogin` false, a
// logged-in row shows a check box instead, whose tick is `check`.
ServiceLoginRow {
    id: row

    implicitWidth: LayoutSizes.appWidth
    implicitHeight: LayoutSizes.buttonHeight + 2 * LayoutSizes.padding

    TextureImage {
        id: oauthIcon

        objectName: "oauthIcon"
        x: LayoutSizes.doublePadding
        anchors.verticalCenter: parent.verticalCenter
        textureName: row.iconName
        touchable: false
    }

    RowTitle {
        objectName: "oauthLabel"
        x: oauthIcon.x + oauthIcon.width + LayoutSizes.padding
        width: loader.x - x
        enabled: row.reachable
        text: row.serviceName
    }

    Loader {
        id: loader

        objectName: "loader"
        x: oauthButton.x - width - LayoutSizes.padding
        anchors.verticalCenter: parent.verticalCenter
        active: row.loading
        visible: active
        sourceComponent: LoaderAnimation {}
    }

    BorderButton {
        id: oauthButton

        objectName: "oauthButton"
        x: row.width - width - LayoutSizes.doublePadding
        anchors.verticalCenter: parent.verticalCenter
        buttonWidth: Math.round(0.3 * row.width)
        buttonHeight: LayoutSizes.buttonHeight
        visible: !row.checkVisible
        enabled: row.buttonEnabled
        label: row.buttonText
        onTriggeredHandler: row.logInOrOut()

        button.Accessible.description: row.serviceName
    }

    KitCheck {
        objectName: "check"
        x: row.width - width - LayoutSizes.doublePadding
        anchors.verticalCenter: parent.verticalCenter
        visible: row.checkVisible
        checked: row.check
        onToggled: row.check = checked

        Accessible.name: row.serviceName
    }

    RowLine {}
}
