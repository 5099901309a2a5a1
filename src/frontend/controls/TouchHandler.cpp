/*
 * Remembers where a touch began and compares its end with that point on each axis. The state is
 * shared by the callers, so each `Began` replaces the start before it.
 */
#include "frontend/controls/TouchHandler.h"

#include "core/utils/Numbers.h"
#include "frontend/theme/LayoutSizes.h"
#include "platform/RunScope.h"

#include <cmath>

namespace kelvo {

namespace {

struct TapState
{
    // At a scale factor of 1.5 this is 15, so an end 15 away on both axes still counts, but 16 on
    // one doesn't.
    const int MOVE_TOLLERANCE = toInteger<int>(10 * LayoutSizes::getInstance().scaleFactor());
    QPoint start;
};

}  // namespace

bool TouchHandler::isTouch(const Touch& touch)
{
    TapState& state = RunScope::instance<TapState>();
    if (touch.phase == Touch::Phase::Began)
        state.start = {toInteger<int>(touch.position.x()), toInteger<int>(touch.position.y())};

    const QPointF distance = touch.position - state.start;
    return touch.phase == Touch::Phase::Ended && std::abs(distance.x()) <= state.MOVE_TOLLERANCE &&
           std::abs(distance.y()) <= state.MOVE_TOLLERANCE;
}

}  // namespace kelvo
