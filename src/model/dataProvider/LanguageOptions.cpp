/*
 * Builds the language choices for the devices and for the app, with labels in the language current
 * at the time of the call, so a list has to be built anew after a change of language.
 */
#include "model/dataProvider/LanguageOptions.h"

namespace kelvo {

OptionList LanguageUnit::getDeviceVectorR41()
{
    // Both parts are translated before they are joined; translating the result again would look up
    // finished texts as keys.
    return getDeviceVectorR9() + translatedOptions({{u"LANGUAGE_POLISH"_s, POLISH}});
}

OptionList LanguageUnit::getDeviceVectorR9()
{
    return translatedOptions({
        {u"LANGUAGE_GERMAN"_s, GERMAN},
        {u"LANGUAGE_ENGLISH"_s, ENGLISH},
        {u"LANGUAGE_SPANISH"_s, SPANISH},
        {u"LANGUAGE_FRENCH"_s, FRENCH},
        {u"LANGUAGE_ITALIAN"_s, ITALIAN},
        {u"LANGUAGE_DUTCH"_s, DUTCH},
    });
}

OptionList LanguageSoftware::getVector()
{
    return translatedOptions({
        {u"LANGUAGE_GERMAN"_s, DE_DE},
        {u"LANGUAGE_ENGLISH"_s, EN_US},
        {u"LANGUAGE_SPANISH"_s, ES_ES},
        {u"LANGUAGE_FRENCH"_s, FR_FR},
        {u"LANGUAGE_ITALIAN"_s, IT_IT},
        {u"LANGUAGE_DUTCH"_s, NL_NL},
        {u"LANGUAGE_POLISH"_s, PL_PL},
    });
}

}  // namespace kelvo
