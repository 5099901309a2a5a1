import Kelvo.Controls
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// The app's list. It has no look of its own: that comes from the `delegate` that its user gives it.
KitList {
    id: root

    // True makes only the rows that are in sight.
    property bool useVirtualLayout: true
    property alias useCustomAcceleration: scrolling.accelerated
    // Farther than any list of the app is long.
    readonly property int wholeLength: 1000000

    themed: false
    activeFocusOnTab: true
    interactive: !Theme.isDesktop
    cacheBuffer: 0
    displayMarginBeginning: useVirtualLayout ? 0 : wholeLength
    displayMarginEnd: displayMarginBeginning

    T.ScrollBar.vertical.stepSize: ControlMetrics.SCROLL_STEP / Math.max(1, contentHeight)

    Scrolling {
        id: scrolling

        view: root
    }
}
