import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// Makes a view scroll the app's way: by wheel and scroll bar on desktops, by drag and throw on phones.
MouseArea {
    id: root

    required property Flickable view
    // Whether a throw starts faster than it was measured.
    property bool accelerated: false

    function scrollBy(pixels: real): bool {
        const lowest = view.originY + Math.max(0, view.contentHeight - view.height);
        const before = view.contentY;
        view.contentY = Math.max(view.originY, Math.min(lowest, before + pixels));
        return view.contentY !== before;
    }

    function accelerateThrow() {
        // The view's velocity is that of its content, which is opposite to the finger's.
        if (accelerated)
            view.flick(0, -view.verticalVelocity * (1 + ControlMetrics.SCROLL_ACCELERATION_FACTOR));
    }

    parent: view
    anchors.fill: parent
    // Behind the content, so that a view inside it gets the wheel first.
    z: -1
    acceptedButtons: Qt.NoButton
    onWheel: wheel => wheel.accepted = scrollBy(-wheel.angleDelta.y / 120 * ControlMetrics.MOUSE_WHEEL_STEP)

    Component.onCompleted: {
        view.clip = ControlMetrics.CLIP_CONTENT;
        view.flickableDirection = Flickable.VerticalFlick;
        view.pixelAligned = Theme.isDesktop;
        // The limits that suit a measured throw, at this screen's density and with room for the acceleration.
        view.maximumFlickVelocity *= LayoutSizes.scaleFactor * (1 + ControlMetrics.SCROLL_ACCELERATION_FACTOR);
        view.flickDeceleration *= LayoutSizes.scaleFactor;
        view.flickStarted.connect(accelerateThrow);
    }
}
