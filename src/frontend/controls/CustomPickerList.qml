import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// The app's picker. On desktops its list opens below it, or above it near the bottom of the window.
KitPickerList {
    onAboutToOpen: {
        const top = mapToItem(null, 0, 0).y;
        calloutAbove = top + LayoutSizes.headerHeight + height >= LayoutSizes.appHeight - LayoutSizes.footerHeight;
    }

    listFactory: CustomList {
        objectName: "pickerList"
        implicitWidth: Math.round(LayoutSizes.appWidth - 2 * LayoutSizes.doublePadding)
        implicitHeight: Math.round(Math.min(count, 4.5) * LayoutSizes.editorRowHeight)
        delegate: ListLabelRenderer {}
    }
}
