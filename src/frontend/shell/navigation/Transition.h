#pragma once

#include <QEasingCurve>

#include <chrono>

namespace kelvo {

/// How one screen gives way to the next. The default is an instant change.
struct Transition
{
    /// Where the screens move, in screen widths: -1 to the left, 1 to the right.
    int direction = 0;
    std::chrono::milliseconds duration{0};
    QEasingCurve::Type easing = QEasingCurve::Linear;

    bool isInstant() const { return duration.count() <= 0; }
};

}  // namespace kelvo
