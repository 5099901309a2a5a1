#include "frontend/screens/deleteTrainings/DeleteTrainings.h"

#include "core/language/LanguageManager.h"
#include "platform/Text.h"

namespace kelvo {

DeleteTrainings::DeleteTrainings()
{
    setTitle(LanguageManager::getString(u"DELETE_TRAININGS.VIEW_TITLE"_s));
}

void DeleteTrainings::deleteFlash()
{
    show(View::Progress);
    header()->animate();
    // The unit handler empties the unit's lists itself when the unit confirms the deletion.
    if (!deleteLog())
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
