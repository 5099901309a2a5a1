/*
 * Chooses between three views by the current unit and `loadUnitDataComplete`, and moves the
 * header's bar with the progress events. Opening the screen or changing the unit chooses at once,
 * whereas the end of a load waits for the pause.
 */
#include "frontend/shell/base/DeviceMainScreen.h"

#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"

namespace kelvo {

namespace {

/// Lets the bar reach its end before the view changes.
constexpr auto FULL_BAR_PAUSE = 250ms;

}  // namespace

void DeviceMainScreen::updateView()
{
    show(View::DeviceConnected);
    header()->setProgress(0);
}

void DeviceMainScreen::initialize()
{
    ViewHandler::getInstance().clearHistory();
    onConnectedUnitChanged();
}

void DeviceMainScreen::onConnectedUnitChanged()
{
    if (!currentUnit()) {
        header()->setProgress(0);
        show(View::DeviceNotConnected);
    } else if (ApplicationHandler::getInstance().loadUnitDataComplete) {
        updateView();
    } else {
        show(View::LoadingData);
    }
}

void DeviceMainScreen::onUnitDataLoaded()
{
    // `afterWithUnit` drops this step if the unit changes during the pause, so a unit that has
    // gone isn't shown as connected.
    afterWithUnit(FULL_BAR_PAUSE, [this] { updateView(); });
}

void DeviceMainScreen::onProgressStarted(const CustomProgressEvent&)
{
    header()->animate();
}

void DeviceMainScreen::onProgressChanged(const CustomProgressEvent& event)
{
    header()->setProgress(event.progress);
}

void DeviceMainScreen::onProgressComplete()
{
    header()->setProgress(100);
}

}  // namespace kelvo
