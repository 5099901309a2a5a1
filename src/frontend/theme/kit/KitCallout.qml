import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A bubble below or above its parent, with an arrow that points at it. A tap elsewhere or Escape closes it.
KitPopUp {
    id: control

    property bool above: false
    property int kind: Kit.Callout
    property string styleName
    readonly property controlStyle look: Theme.style(kind, styleName)
    readonly property controlSkin arrow: above ? look.bottomArrow : look.topArrow
    readonly property real arrowSpace: arrow.height + look.arrowGap

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: above ? -height - arrowSpace : (parent?.height ?? 0) + arrowSpace
    // The margins give way to wide content, which would else cover the bubble's edge.
    margins: Math.max(0, Math.min(Theme.calloutStagePadding, (LayoutSizes.stageWidth - implicitWidth) / 2))
    topPadding: look.paddingTop
    rightPadding: look.paddingRight
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    dim: false
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    background: SkinView {
        skin: control.look.skin

        SkinView {
            // Reading `control.x` gives the place to which the margins have pushed the bubble.
            x: Math.max(0, Math.min(control.width - width, ((control.parent?.width ?? 0) - width) / 2 - control.x))
            y: control.above ? control.height + control.look.arrowGap : -control.arrowSpace
            skin: control.arrow
        }
    }
}
