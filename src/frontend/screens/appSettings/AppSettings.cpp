#include "frontend/screens/appSettings/AppSettings.h"

#include "core/AppDescriptor.h"
#include "core/language/LanguageManager.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "model/dataProvider/LanguageOptions.h"

namespace kelvo {
namespace {

const QString LANGUAGE_FIELD = u"language"_s;

/// The record that the language row edits.
struct LanguageChoice : PropertyObject
{
    KELVO_PROPERTY(QString, language, ApplicationHandler::getInstance().initialLanguage);
};

void onLanguageChanged(const EditorItem& row)
{
    ApplicationHandler::getInstance().changeLanguage(row.object->property(LANGUAGE_FIELD).toString());
}

}  // namespace

AppSettings::AppSettings()
{
    allowCaching = false;
    setTitle(LanguageManager::getString(u"APP_SETTINGS.VIEW_TITLE"_s));
}

void AppSettings::initialize()
{
    ViewHandler::getInstance().clearHistory();

    const AppDescriptor& app = AppDescriptor::getInstance();
    _versionLabel = u"%1 %2 - %3 %4"_s.arg(LanguageManager::getString(u"APPVERSION"_s), app.versionLabel,
                                           LanguageManager::getString(u"BUILD"_s), app.versionNumber);

    _languageEditor.title = LanguageManager::getString(u"APP_SETTINGS.LANGUAGE"_s);
    _languageEditor.object = std::make_shared<LanguageChoice>();
    _languageEditor.propertyField = LANGUAGE_FIELD;
    _languageEditor.dataProvider = LanguageSoftware::getVector();
    _languageEditor.changeCallback = onLanguageChanged;
    _languageEditor.update();
}

void AppSettings::showCopyright()
{
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_COPYRIGHT, {}, ViewHandler::slideToLeftTransition());
}

void AppSettings::showSoftwareupdate()
{
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_SOFTWAREUPDATE_CHECK, {},
                                          ViewHandler::slideToLeftTransition());
}

}  // namespace kelvo
