#include "frontend/controls/TouchLayoutGroup.h"

#include <QHoverEvent>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kelvo {

namespace {

/// A descendant may reach beyond the item.
bool hits(const QQuickItem& item, QPointF scenePoint)
{
    if (!item.isVisible())
        return false;
    const auto hitsChild = [scenePoint](const QQuickItem* child) { return hits(*child, scenePoint); };
    return item.contains(item.mapFromScene(scenePoint)) || std::ranges::any_of(item.childItems(), hitsChild);
}

}  // namespace

TouchLayoutGroup::TouchLayoutGroup(QQuickItem* parent) : QQuickItem(parent)
{
    // Qt hands a finger to an item that takes no touch events as a mouse, and only one at a time.
    setTouchable(true);
    connect(this, &QQuickItem::enabledChanged, this, &TouchLayoutGroup::forgetTouch);
}

void TouchLayoutGroup::setTouchable(bool touchable)
{
    if (touchable == this->touchable())
        return;
    setAcceptedMouseButtons(touchable ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(touchable);
    emit touchableChanged();
}

void TouchLayoutGroup::changeState(const QString& name)
{
    if (!STATE_NAMES.contains(name))
        throw std::invalid_argument("Invalid state: " + name.toStdString() + ".");
    if (std::exchange(_currentState, name) != name)
        emit stateChange();
}

void TouchLayoutGroup::mousePressEvent(QMouseEvent* /*event*/)
{
    _followsTouch = true;
    changeState(STATE_DOWN);
}

void TouchLayoutGroup::mouseMoveEvent(QMouseEvent* event)
{
    if (_followsTouch)
        changeState(hits(*this, event->scenePosition()) ? STATE_DOWN : STATE_UP);
}

void TouchLayoutGroup::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isTrigger = _followsTouch && hits(*this, event->scenePosition());
    forgetTouch();
    if (isTrigger)
        emit triggered();
}

void TouchLayoutGroup::mouseUngrabEvent()
{
    forgetTouch();
}

void TouchLayoutGroup::hoverEnterEvent(QHoverEvent* /*event*/)
{
    showHover(true);
}

void TouchLayoutGroup::hoverMoveEvent(QHoverEvent* event)
{
    // Qt repeats the last position with every frame, which must not undo the "up" of a release.
    if (event->position() != event->oldPosF())
        showHover(true);
}

void TouchLayoutGroup::hoverLeaveEvent(QHoverEvent* /*event*/)
{
    showHover(false);
}

void TouchLayoutGroup::forgetTouch()
{
    _followsTouch = false;
    changeState(isEnabled() ? STATE_UP : STATE_DISABLED);
}

void TouchLayoutGroup::showHover(bool hovered)
{
    if (isEnabled() && !_followsTouch)
        changeState(hovered ? STATE_HOVER : STATE_UP);
}

}  // namespace kelvo
