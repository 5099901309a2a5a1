import Kelvo.Theme
import QtQuick

// A text in one of the theme's label styles.
KitText {
    property string styleName
    readonly property controlStyle labelLook: Theme.style(Kit.Label, styleName)

    look: labelLook.hasTextFormat ? labelLook : Theme.labelStyle(labelLook)

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
