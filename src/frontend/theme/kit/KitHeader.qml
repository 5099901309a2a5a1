import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A title bar.
T.Control {
    id: control

    property string title
    property string styleName
    readonly property controlStyle look: Theme.style(Kit.Header, styleName)

    implicitWidth: Math.max(look.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitContentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    rightPadding: look.paddingRight
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft

    Accessible.role: Accessible.Heading
    Accessible.name: title

    background: SkinView {
        skin: control.look.skin
    }

    contentItem: KitText {
        look: Theme.labelStyle(control.look)
        text: control.title
        horizontalAlignment: control.look.horizontalAlign
        verticalAlignment: Text.AlignVCenter
    }
}
