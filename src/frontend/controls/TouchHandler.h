#pragma once

#include <QPoint>
#include <QPointF>

namespace kelvo {

/// One step of a finger or of the pressed mouse on a control.
struct Touch
{
    enum class Phase { Began, Moved, Ended };

    Phase phase;
    /// In stage coordinates, which are negative left of and above the window.
    QPointF position;
};

/// The one test that tells a tap from a drag. In QML, use `TapDetector`.
class TouchHandler
{
public:
    TouchHandler() = delete;

    /// Takes every step of a touch. True when it has ended close to where it began.
    static bool isTouch(const Touch& touch);
};

}  // namespace kelvo
