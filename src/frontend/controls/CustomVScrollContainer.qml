import Kelvo.Controls
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A white area that stacks its visible children in one column, as wide as itself, and scrolls it vertically.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property Item focusedItem: Window.activeFocusItem

    function holds(item: Item): bool {
        return item === column || (item !== null && holds(item.parent));
    }

    function reveal(item: Item) {
        const top = item.mapToItem(root, 0, 0).y;
        scrolling.scrollBy(top < 0 ? top : Math.min(top, Math.max(0, top + item.height - height)));
    }

    contentWidth: width
    contentHeight: column.height
    interactive: !Theme.isDesktop
    // What the keyboard reaches must be in sight. What the pointer presses must stay under it.
    onFocusedItemChanged: {
        const reason = (focusedItem as T.Control)?.focusReason ?? (focusedItem as T.TextField)?.focusReason;
        if ((reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason) && holds(focusedItem))
            reveal(focusedItem);
    }

    T.ScrollBar.vertical: KitScrollBar {
        stepSize: ControlMetrics.SCROLL_STEP / Math.max(1, root.contentHeight)
    }

    flickableData: [
        Rectangle {
            parent: root
            anchors.fill: parent
            z: -2
            color: Colors.WHITE
        },
        Scrolling {
            id: scrolling

            view: root
            accelerated: true
        },
        Column {
            id: column

            width: root.width
            spacing: 1
        }
    ]
}
