import Kelvo.Shell
import Kelvo.Theme
import QtQuick

// What every screen's view starts from: its header, a white area for its children, and the footer.
Rectangle {
    id: root

    required property CustomScreen page
    default property alias content: contentArea.data
    property alias footerButtons: footer.buttons
    readonly property alias footer: footer

    objectName: page.screenID
    color: Colors.WHITE

    ScreenHeaderView {
        id: header

        width: parent.width
        header: root.page.header
    }

    Item {
        id: contentArea

        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
    }

    Footer {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        showBackButton: root.page.hasBackwardNavigation
    }
}
