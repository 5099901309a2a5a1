#include "frontend/screens/deleteTrainings/DeleteTrainings.h"

#include "core/language/LanguageManager.h"
#include "model/device/UnitR9GPS.h"
#include "platform/Text.h"

#include <memory>

namespace kelvo {

namespace {

constexpr auto RELOAD_DELAY = 1000ms;

/// The wireless computer's handler empties its unit's list itself.
void reloadData(const std::shared_ptr<Unit>& unit)
{
    if (const auto gps = std::dynamic_pointer_cast<UnitR9GPS>(unit))
        gps->forgetLogs();
}

}  // namespace

DeleteTrainings::DeleteTrainings()
{
    setTitle(LanguageManager::getString(u"DELETE_TRAININGS.VIEW_TITLE"_s));
}

void DeleteTrainings::deleteFlash()
{
    show(View::Progress);
    header()->animate();
    const auto emptyTheList = [unit = currentUnit()] { afterEvenIfLeft(RELOAD_DELAY, [unit] { reloadData(unit); }); };
    if (!deleteLog(emptyTheList))
        onConnectedUnitChanged();
}

void DeleteTrainings::onLogDeleted()
{
    header()->setProgress(100);
    show(View::Complete);
}

void DeleteTrainings::onProgressChanged(const CustomProgressEvent& event)
{
    if (view() == View::LoadingData)
        DeviceMainScreen::onProgressChanged(event);
}

void DeleteTrainings::onProgressStarted(const CustomProgressEvent& event)
{
    if (view() == View::LoadingData)
        DeviceMainScreen::onProgressStarted(event);
}

void DeleteTrainings::onProgressComplete()
{
    if (view() == View::LoadingData)
        DeviceMainScreen::onProgressComplete();
}

}  // namespace kelvo
