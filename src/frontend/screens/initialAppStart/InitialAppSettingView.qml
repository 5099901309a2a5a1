import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Shell
import Kelvo.Theme
import QtQuick

ScreenPage {
    id: root

    required property InitialAppSetting screen

    page: screen

    CustomList {
        readonly property real fullHeight: count * LayoutSizes.editorRowHeight
        readonly property real _listHeight: Math.min(fullHeight,
                                                     LayoutSizes.containerHeight - 2 * LayoutSizes.editorRowHeight)
        readonly property string _listVScrollPolicy: _listHeight < fullHeight ? "on" : "off"

        objectName: "list"
        y: (continueButton.y - height) / 2
        width: parent.width
        height: _listHeight
        interactive: !Theme.isDesktop && _listVScrollPolicy === "on"
        model: root.screen.languages
        selectedIndex: root.screen.selectedIndex
        delegate: ListLabelRenderer {}
        onTriggered: index => root.screen.onLanguageChange(index)
        Component.onCompleted: positionViewAtIndex(selectedIndex, ListView.Contain)
    }

    ActionButton {
        id: continueButton

        objectName: "continueButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: LayoutSizes.doublePadding
        label: LanguageManager.getString("INITIAL_START.CONTINUE_BUTTON")
        onTriggeredHandler: root.screen.continueHandler()
    }
}
