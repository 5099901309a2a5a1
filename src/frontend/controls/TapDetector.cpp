/*
 * Watches the target's events as an event filter and emits `tapped` when a touch, a left click or
 * the space bar completes a tap. Presses and releases both go through `TouchHandler::isTouch`,
 * which compares a release with the press before it. The space bar needs a press and a release as
 * well, and `_spaceDown` remembers the press.
 */
#include "frontend/controls/TapDetector.h"

#include "frontend/controls/TouchHandler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

#include <utility>

namespace kelvo {

namespace {

bool completesTap(const QPointerEvent& event, Touch::Phase phase)
{
    // Other mouse buttons are dropped before the test, so that their press can't overwrite the
    // start position.
    if (event.isSinglePointEvent() && static_cast<const QSinglePointEvent&>(event).button() != Qt::LeftButton)
        return false;
    return TouchHandler::isTouch({phase, event.points().first().scenePosition()});
}

bool isSpaceBar(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Space && !event.isAutoRepeat();
}

}  // namespace

void TapDetector::setTarget(QQuickItem* target)
{
    if (_target == target)
        return;
    if (_target)
        _target->removeEventFilter(this);
    _target = target;
    if (_target)
        _target->installEventFilter(this);
    emit targetChanged();
}

bool TapDetector::eventFilter(QObject* /*watched*/, QEvent* event)
{
    bool isTap = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        isTap = completesTap(*static_cast<QPointerEvent*>(event), Touch::Phase::Began);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        isTap = completesTap(*static_cast<QPointerEvent*>(event), Touch::Phase::Ended);
        break;
    case QEvent::KeyPress:
        // `|=` keeps the flag when another key is pressed while the space bar is down.
        _spaceDown |= isSpaceBar(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        isTap = isSpaceBar(*static_cast<QKeyEvent*>(event)) && std::exchange(_spaceDown, false);
        break;
    case QEvent::FocusOut:
        // The release may now go to another item, and a flag left set would turn a later release
        // here into a tap.
        _spaceDown = false;
        break;
    default:
        break;
    }
    if (isTap && _target->isEnabled())
        emit tapped();
    return false;
}

}  // namespace kelvo
