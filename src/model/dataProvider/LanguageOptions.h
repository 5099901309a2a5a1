/*
 * Defines two separate sets of language codes, one for the devices and one for the app, and the
 * functions that turn them into picker choices. The sets are not interchangeable: German is "de"
 * on a device and "de_DE" in the app.
 */
#pragma once

#include "model/dataProvider/OptionList.h"
#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// The display languages of the cycle computers.
struct LanguageUnit
{
    // A code listed here is not thereby offered; the `getDeviceVector` functions name their
    // choices themselves.
    static inline const QString GERMAN = u"de"_s;
    static inline const QString ENGLISH = u"en"_s;
    static inline const QString SPANISH = u"es"_s;
    static inline const QString FRENCH = u"fr"_s;
    static inline const QString ITALIAN = u"it"_s;
    static inline const QString DUTCH = u"nl"_s;
    static inline const QString POLISH = u"pl"_s;
    static inline const QString CZECH = u"cs"_s;
    static inline const QString SWEDISH = u"se"_s;

    // The choices of `getDeviceVectorR9` with Polish added at the end.
    static OptionList getDeviceVectorR41();
    /// The GPS computer offers no Polish.
    static OptionList getDeviceVectorR9();
};

/// The languages of the app.
struct LanguageSoftware
{
    static inline const QString DE_DE = u"de_DE"_s;
    static inline const QString EN_US = u"en_US"_s;
    static inline const QString ES_ES = u"es_ES"_s;
    static inline const QString FR_FR = u"fr_FR"_s;
    static inline const QString IT_IT = u"it_IT"_s;
    static inline const QString NL_NL = u"nl_NL"_s;
    static inline const QString PL_PL = u"pl_PL"_s;
    static inline const QString CS_CZ = u"cs_CZ"_s;
    static inline const QString JA_JP = u"ja_JP"_s;
    static inline const QString ZH_CN = u"zh_CN"_s;

    // Choices appear in the order of the definition, not sorted by their translated labels.
    static OptionList getVector();
};

}  // namespace kelvo
