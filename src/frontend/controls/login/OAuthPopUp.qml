import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// The pop-up in which a service's login pages are shown. `WebLoginViewer` puts the web view into `contentHolder`.
PopUpBase {
    id: popUp

    property bool pleaseWait: false

    KitLabel {
        anchors.centerIn: parent
        visible: popUp.pleaseWait
        styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK_CENTER
        text: LanguageManager.getString("OAUTH_PLEASE_WAIT")
    }
}
