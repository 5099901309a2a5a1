/*
 * Forwards text requests to a lookup function held once per run, and reads the chosen language
 * from the settings store.
 */
#include "core/language/LanguageManager.h"

#include "core/cache/ConfigCache.h"
#include "platform/RunScope.h"

namespace kelvo {

QString LanguageManager::getString(const QString& key, std::source_location asker)
{
    const GetStringFunction& lookUp = getStringFunction();
    // Passes two callers, the asker and then this function, so a trace names both.
    return lookUp ? lookUp(DEFAULT_LANGUAGE_PACK, key, {asker, std::source_location::current()}) : QString();
}

LanguageManager::GetStringFunction& LanguageManager::getStringFunction()
{
    return RunScope::instance<LanguageManager>()._getStringFunction;
}

QString LanguageManager::storedLanguage()
{
    const QString stored = ConfigCache::getInstance().getValue(DEFAULT_LANGUAGE_PACK, EN_US);
    return LOCALES.contains(stored) ? stored : EN_US;
}

}  // namespace kelvo
