/*
 * Offers the list of languages, tells which entry is the current one, and passes a different pick
 * on to the application handler. The list is fetched once in the constructor, and the index that
 * the view sends back refers to that same list.
 */
#include "frontend/screens/initialAppStart/InitialAppSetting.h"

#include "core/language/LanguageManager.h"
#include "frontend/controls/editors/ListCollectionUtil.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "model/dataProvider/LanguageOptions.h"
#include "platform/Text.h"

namespace kelvo {

InitialAppSetting::InitialAppSetting() : _languageDataProvider(LanguageSoftware::getVector())
{
    // The title is looked up once, here, so a change of language shows only on a newly built
    // screen.
    allowCaching = false;
    saveAsOldScreen = false;
    setTitle(LanguageManager::getString(u"INITIAL_START.LANGUAGE_TITLE"_s));
}

QVariantList InitialAppSetting::languages() const
{
    return ListCollectionUtil::toRecords(_languageDataProvider);
}

int InitialAppSetting::selectedIndex() const
{
    // Compares the data field, which is also what onLanguageChange hands over as the new language.
    return ListCollectionUtil::getItemIndex(_languageDataProvider, u"data"_s,
                                            ApplicationHandler::getInstance().initialLanguage);
}

void InitialAppSetting::onLanguageChange(int index)
{
    // Picking the current entry again changes nothing.
    if (index != selectedIndex())
        ApplicationHandler::getInstance().changeLanguage(_languageDataProvider.at(index).data.toString());
}

void InitialAppSetting::continueHandler()
{
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_INITIAL_SOZIAL_NETWORK_SETTING, {},
                                          ViewHandler::slideToLeftTransition(), true);
}

}  // namespace kelvo
