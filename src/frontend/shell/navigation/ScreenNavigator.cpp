/*
 * Switches between screens and slides their views across the stage. `showScreen` makes the new
 * screen active at once, while the old one either leaves immediately or stays as `_outgoing` until
 * `endSlide`. The animation only supplies the fraction by which `placeViews` sets both views.
 * `_outgoing` is thus the sign of a running transition.
 */
#include "frontend/shell/navigation/ScreenNavigator.h"

#include <utility>

namespace kelvo {

namespace {

void takeOffStage(CustomScreenNavigatorItem& item)
{
    if (QQuickItem* view = item.view())
        view->setVisible(false);
    item.screen().leaveStage();
}

}  // namespace

ScreenNavigator::ScreenNavigator()
{
    _slide.setStartValue(0.0);
    _slide.setEndValue(1.0);
    connect(&_slide, &QVariantAnimation::valueChanged, this, &ScreenNavigator::placeViews);
}

void ScreenNavigator::setStage(QQuickItem* stage)
{
    _stage = stage;
    connect(stage, &QQuickItem::widthChanged, this, &ScreenNavigator::placeViews);
    connect(stage, &QQuickItem::heightChanged, this, &ScreenNavigator::placeViews);
}

CustomScreenNavigatorItem* ScreenNavigator::getScreen(const QString& id) const
{
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second;
}

CustomScreenNavigatorItem& ScreenNavigator::addScreen(const QString& id,
                                                      std::unique_ptr<CustomScreenNavigatorItem> item)
{
    item->setParent(this);
    return *(_items[id] = item.release());
}

void ScreenNavigator::removeScreen(const QString& id)
{
    CustomScreenNavigatorItem* item = getScreen(id);
    if (!item)
        return;
    // The entry goes first, so hooks that run below no longer find the screen by its id.
    _items.erase(id);
    if (item == _outgoing)
        endSlide();
    if (item == _active)
        _active = nullptr;
    // Deletion is booked before the hook runs, so it also happens if `leaveStage` throws; the item
    // stays valid until the event loop gets to it.
    item->deleteLater();
    takeOffStage(*item);
}

void ScreenNavigator::removeAllScreens()
{
    while (!_items.empty())
        removeScreen(QString(_items.begin()->first));
}

void ScreenNavigator::showScreen(const QString& id, const Transition& transition)
{
    CustomScreenNavigatorItem& item = *_items.at(id);
    CustomScreenNavigatorItem* previous = std::exchange(_active, &item);
    if (previous && transition.isInstant())
        takeOffStage(*previous);
    else if (previous)
        startSlide(*previous, transition);

    item.assignProperties();
    item.screen().activate();
    // `activate` may have shown another screen, and this one's view must then stay hidden.
    if (_active != &item || !_stage)
        return;

    item.createView(*_stage);
    placeViews();
    if (QQuickItem* view = item.view())
        view->setVisible(true);
}

QString ScreenNavigator::activeScreenID() const
{
    return _active ? _active->screen().screenID : QString();
}

CustomScreen* ScreenNavigator::activeScreen() const
{
    return _active ? &_active->screen() : nullptr;
}

void ScreenNavigator::startSlide(CustomScreenNavigatorItem& outgoing, const Transition& transition)
{
    _outgoing = &outgoing;
    _direction = transition.direction;
    outgoing.screen().deactivate();

    // A hidden window may draw no frames, so the clock ends the slide, not the animation.
    _slideEnd = scheduler().after(transition.duration, [this] { endSlide(); });
    _slide.setDuration(static_cast<int>(transition.duration.count()));
    _slide.setEasingCurve(transition.easing);
    // Rewinds the value, which may still stand at the end of the last slide; `placeViews` would
    // then start with the old screen already gone.
    _slide.setCurrentTime(0);
    if (_stage)
        _slide.start();
}

void ScreenNavigator::endSlide()
{
    _slideEnd.cancel();
    _slide.stop();
    // `_outgoing` is null before `leaveStage` runs, so the hook no longer meets an active
    // transition.
    takeOffStage(*std::exchange(_outgoing, nullptr));
    placeViews();
}

void ScreenNavigator::placeViews()
{
    const auto place = [this](const CustomScreenNavigatorItem* item, double offset) {
        if (!_stage || !item || !item->view())
            return;
        item->view()->setSize(_stage->size());
        // With a width of 400, direction -1 and a quarter travelled, the old view lies at -100 and
        // the new one at (0.25 - 1) * -1 * 400 = 300.
        item->view()->setX(qRound(offset * _direction * _stage->width()));
    };
    const double travelled = _outgoing ? _slide.currentValue().toDouble() : 1;
    place(_outgoing, travelled);
    place(_active, travelled - 1);
}

}  // namespace kelvo
