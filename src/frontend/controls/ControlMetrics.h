#pragma once

#include "core/utils/Numbers.h"
#include "frontend/theme/LayoutSizes.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The measures of the app's own controls. They are worked out on first use, after start-up has set the scale factor.
class ControlMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double BORDER_WIDTH MEMBER BORDER_WIDTH CONSTANT)
    Q_PROPERTY(double PICKER_WIDTH MEMBER PICKER_WIDTH CONSTANT)
    Q_PROPERTY(int SMALL_CONTROL_GUTTER_SIZE MEMBER SMALL_CONTROL_GUTTER_SIZE CONSTANT)
    Q_PROPERTY(int HEADER_HEIGHT MEMBER HEADER_HEIGHT CONSTANT)
    Q_PROPERTY(int FOOTER_HEIGHT MEMBER FOOTER_HEIGHT CONSTANT)
    Q_PROPERTY(int LAYOUT_GAP MEMBER LAYOUT_GAP CONSTANT)
    Q_PROPERTY(bool CLIP_CONTENT MEMBER CLIP_CONTENT CONSTANT)
    Q_PROPERTY(double SCROLL_ACCELERATION_FACTOR MEMBER SCROLL_ACCELERATION_FACTOR CONSTANT)
    Q_PROPERTY(int SCROLL_STEP MEMBER SCROLL_STEP CONSTANT)
    Q_PROPERTY(int MOUSE_WHEEL_STEP MEMBER MOUSE_WHEEL_STEP CONSTANT)

public:
    /// The border around a `BorderButton`.
    const double BORDER_WIDTH = scaled(4);

    /// Each of the two pickers of a zone row.
    const double PICKER_WIDTH = scaled(115);
    /// The small gap within an editor row.
    const int SMALL_CONTROL_GUTTER_SIZE = roundToInteger<int>(scaled(4));

    /// The bars of a pop-up, and the inset of what they hold.
    const int HEADER_HEIGHT = toInteger<int>(scaled(75));
    const int FOOTER_HEIGHT = toInteger<int>(scaled(90));
    const int LAYOUT_GAP = toInteger<int>(scaled(25));

    static constexpr bool CLIP_CONTENT = true;
    /// The share of its measured speed that an accelerated throw gets on top.
    static constexpr double SCROLL_ACCELERATION_FACTOR = 0.8;
    /// In pixels at any scale.
    static constexpr int SCROLL_STEP = 1;
    static constexpr int MOUSE_WHEEL_STEP = 25;

private:
    static double scaled(double length) { return length * LayoutSizes::getInstance().scaleFactor(); }
};

}  // namespace kelvo
