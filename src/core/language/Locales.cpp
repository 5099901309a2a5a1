/*
 * Connects text requests to the run's locale manager and switches its language.
 */
#include "core/language/Locales.h"

#include "platform/RunScope.h"

namespace kelvo {

LocaleManager& Locales::locale()
{
    return RunScope::instance<LocaleManager>();
}

void Locales::installLookup()
{
    LanguageManager::getStringFunction() = [](const QString& bundleName, const QString& key,
                                              const Debug::Callers& askers) {
        // Fetches the manager at each lookup, so the installed function holds no reference to it.
        return locale().getString(bundleName, key, askers);
    };
}

void Locales::switchTo(const QString& code, std::function<void()> onComplete)
{
    locale().addBundle(code, DEFAULT_LANGUAGE_BUNDLENAME, true,
                       [onComplete = std::move(onComplete)](const QString& loaded, const QString&, bool) {
                           // Until this runs, the new locale stands behind the old one, whose
                           // texts therefore win.
                           locale().localeChain = {loaded};
                           if (onComplete)
                               onComplete();
                       });
}

}  // namespace kelvo
