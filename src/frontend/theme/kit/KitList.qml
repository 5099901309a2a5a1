pragma ComponentBehavior: Bound

import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A vertical list with at most one selected row. A row reports a tap by calling `trigger`.
ListView {
    id: list

    property string styleName
    // False drops the theme's background.
    property bool themed: true
    property controlStyle look: Theme.style(Kit.List, styleName)
    property bool fixedScrollBars: Theme.isDesktop
    property string labelField: "label"
    property int selectedIndex: -1

    // The user has tapped a row, or chosen it with the keyboard.
    signal triggered(int index)

    function labelOf(item: var): string {
        const label = item[labelField];
        return String(label === undefined ? item : label);
    }

    function trigger(index: int) {
        if (index < 0 || index >= count)
            return;
        selectedIndex = index;
        triggered(index);
    }

    function moveSelection(rows: int) {
        if (count === 0)
            return;
        selectedIndex = Math.max(0, Math.min(count - 1, selectedIndex + rows));
        positionViewAtIndex(selectedIndex, ListView.Contain);
    }

    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Theme.isDesktop ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
    keyNavigationEnabled: false

    Accessible.role: Accessible.List

    Keys.onUpPressed: moveSelection(-1)
    Keys.onDownPressed: moveSelection(1)
    Keys.onSpacePressed: trigger(selectedIndex)
    Keys.onReturnPressed: trigger(selectedIndex)
    Keys.onEnterPressed: trigger(selectedIndex)

    T.ScrollBar.vertical: KitScrollBar {
        fixed: list.fixedScrollBars
    }

    delegate: KitItemRenderer {
        required property int index
        required property var modelData

        width: list.width
        styleName: list.look.itemRendererStyleName
        text: list.labelOf(modelData)
        selected: index === list.selectedIndex
        onClicked: list.trigger(index)
    }

    SkinView {
        parent: list
        anchors.fill: parent
        z: -1
        visible: list.themed
        skin: list.look.skin
    }
}
