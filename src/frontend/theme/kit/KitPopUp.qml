import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A modal pop-up over the theme's overlay. It closes only when it is told to.
T.Popup {
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    T.Overlay.modal: SkinView {
        skin: Theme.popUpOverlay
    }
}
