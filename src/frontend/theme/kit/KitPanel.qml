import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A framed container with a header that shows its title, and room for a footer.
T.Page {
    id: control

    property string styleName
    readonly property controlStyle look: Theme.style(Kit.Panel, styleName)

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: contentHeight + topPadding + bottomPadding + implicitHeaderHeight + implicitFooterHeight
    topPadding: look.paddingTop
    rightPadding: look.paddingRight
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft

    header: KitHeader {
        styleName: control.look.headerStyleName
        title: control.title
    }

    // The frame lies around header, content and footer alike.
    background: Item {
        SkinView {
            anchors.fill: parent
            anchors.margins: -control.look.outerPadding
            skin: control.look.skin
        }
    }
}
