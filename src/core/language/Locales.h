#pragma once

#include "core/language/LanguageManager.h"
#include "core/language/LocaleManager.h"

#include <functional>

namespace kelvo {

/// Holds the run's one locale manager.
class Locales
{
public:
    static inline const QString DEFAULT_LANGUAGE_BUNDLENAME = LanguageManager::DEFAULT_LANGUAGE_PACK;

    static LocaleManager& locale();

    /// Makes the locale manager the lookup of `LanguageManager`.
    static void installLookup();

    /// Loads a language and then makes it the only one searched; until then texts come from the one before.
    /// `onComplete` runs also when the file can't be read, and within this call when the language was loaded before.
    static void switchTo(const QString& code, std::function<void()> onComplete = {});
};

}  // namespace kelvo
