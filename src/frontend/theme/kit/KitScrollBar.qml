import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A thumb without a track that floats over the content, while there is more content than fits.
T.ScrollBar {
    id: control

    // A fixed bar always shows and can be dragged; any other shows only while the content moves.
    property bool fixed: Theme.isDesktop
    property string styleName
    readonly property controlStyle look: Theme.style(Kit.SimpleScrollBar, styleName, vertical ? Kit.Vertical : 0)

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    topPadding: look.paddingTop
    rightPadding: look.paddingRight
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    minimumSize: Math.min(1, vertical ? implicitContentHeight / Math.max(1, availableHeight)
                                      : implicitContentWidth / Math.max(1, availableWidth))
    visible: size > 0 && size < 1
    interactive: fixed
    opacity: fixed || active ? 1 : 0

    contentItem: SkinView {
        skin: Theme.style(Kit.Button, control.look.thumbStyleName).skin
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }
}
