/*
 * Turns the navigator's calls into a screen's hooks, with flags that keep repeated calls harmless:
 * `_left` gates the delayed steps, `_onStage` pairs the two stage hooks, and `_dataInvalid` asks
 * for one validation.
 */
#include "frontend/shell/base/CustomScreen.h"

#include "frontend/shell/navigation/ViewHandler.h"
#include "platform/RunScope.h"

#include <utility>

namespace kelvo {

void CustomScreen::setHasBackwardNavigation(bool allowed)
{
    if (std::exchange(_hasBackwardNavigation, allowed) != allowed)
        emit hasBackwardNavigationChanged();
}

void CustomScreen::setTitle(const QString& title)
{
    _title = title;
    _header.setText(title);
    ViewHandler::getInstance().setCurrentTitle(title);
    emit titleChanged();
}

void CustomScreen::activate()
{
    _left = false;
    if (!std::exchange(_initialized, true))
        initialize();
    if (std::exchange(_dataInvalid, false))
        validateProperties();
    // A hook above may have navigated away, which sets `_left` by way of `deactivate()`;
    // `addedToStage` must then stay out, and `leaveStage()` will skip `removedFromStage` as well.
    if (!_left && !std::exchange(_onStage, true))
        addedToStage();
}

void CustomScreen::deactivate()
{
    // `leaveStage()` calls this again, so `onLeft()` is kept to once per showing.
    if (std::exchange(_left, true))
        return;
    _steps.cancel();
    for (const auto& subscription : std::exchange(_subscriptions, {}))
        disconnect(subscription);
    onLeft();
}

void CustomScreen::leaveStage()
{
    deactivate();
    if (std::exchange(_onStage, false))
        removedFromStage();
}

void CustomScreen::after(std::chrono::milliseconds delay, std::function<void()> step)
{
    if (!_left)
        _steps.after(delay, std::move(step));
}

void CustomScreen::afterEvenIfLeft(std::chrono::milliseconds delay, std::function<void()> step)
{
    RunScope::instance<DelayedSteps>().after(delay, std::move(step));
}

}  // namespace kelvo
