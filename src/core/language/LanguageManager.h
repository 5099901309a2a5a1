#pragma once

#include "core/debug/Debug.h"
#include "platform/Text.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <source_location>

namespace kelvo {

/// Where all code asks for the texts that the user sees.
class LanguageManager
{
public:
    /// `askers` runs from the code that asked for the text to the function that looks it up.
    using GetStringFunction =
        std::function<QString(const QString& bundleName, const QString& key, const Debug::Callers& askers)>;

    static inline const QString EN_US = u"en_US"_s;
    /// The name of the one bundle, and the key of the chosen language in the settings store.
    static inline const QString DEFAULT_LANGUAGE_PACK = u"language"_s;
    /// The locales that have a language file.
    static inline const QStringList LOCALES{u"de_DE"_s, u"en_US"_s, u"es_ES"_s, u"fr_FR"_s,
                                            u"it_IT"_s, u"nl_NL"_s, u"pl_PL"_s};

    /// The text of a key in the chosen language; empty when it is missing. Placeholders are left in.
    static QString getString(const QString& key, std::source_location asker = std::source_location::current());

    /// The lookup that `getString` calls. The start-up installs it; until then every text is empty.
    static GetStringFunction& getStringFunction();

    /// The language in the settings store. Anything but one of `LOCALES` reads as English, for it ends up in a path.
    static QString storedLanguage();

private:
    GetStringFunction _getStringFunction;
};

}  // namespace kelvo
