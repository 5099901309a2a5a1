#include "frontend/screens/initialAppStart/InitialSozialSetting.h"

#include "core/language/LanguageManager.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "platform/Text.h"

namespace kelvo {

InitialSozialSetting::InitialSozialSetting()
{
    allowCaching = false;
    saveAsOldScreen = false;
    setTitle(LanguageManager::getString(u"INITIAL_START.SERVICES_TITLE"_s));
}

void InitialSozialSetting::continueHandler()
{
    ViewHandler& views = ViewHandler::getInstance();
    // During a slide the screen would stay, and the setup would be over all the same.
    if (!views.isIdle())
        return;
    views.showScreen(ViewHandler::VIEW_TRAINING_DATA);
    views.initComplete();
}

}  // namespace kelvo
