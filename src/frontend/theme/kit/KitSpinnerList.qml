import Kelvo.Theme
import QtQuick

// A list whose rows spin past a mark in its middle. The row that comes to rest there is the selected one.
KitList {
    id: list

    property int requestedRowCount: 5
    readonly property real rowHeight: sampleRow.implicitHeight

    // The user has spun the list, and it has come to rest on this row.
    signal spun(int index)

    function showSelection() {
        currentIndex = Math.min(Math.max(0, selectedIndex), count - 1);
        positionViewAtIndex(currentIndex, ListView.SnapPosition);
    }

    look: Theme.style(Kit.SpinnerList, styleName)
    implicitHeight: requestedRowCount * rowHeight + look.paddingTop + look.paddingBottom
    fixedScrollBars: false
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: 0
    preferredHighlightBegin: Math.round((height - rowHeight) / 2)
    preferredHighlightEnd: preferredHighlightBegin + rowHeight

    onSelectedIndexChanged: showSelection()
    onCountChanged: showSelection()
    Component.onCompleted: showSelection()
    onMovementEnded: {
        selectedIndex = currentIndex;
        spun(currentIndex);
    }

    KitItemRenderer {
        id: sampleRow

        visible: false
        styleName: list.look.itemRendererStyleName
        text: " "
    }

    SkinView {
        parent: list
        y: list.preferredHighlightBegin
        width: list.width
        height: list.rowHeight
        skin: list.look.overlay
    }
}
