import Kelvo.Theme
import QtQuick

// Extra room between two groups in a column.
Item {
    width: 1
    height: LayoutSizes.padding
}
