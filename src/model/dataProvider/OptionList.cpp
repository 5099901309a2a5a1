/*
 * Translates labels in its own copy of the list, leaving order and data as they were.
 */
#include "model/dataProvider/OptionList.h"

#include "core/language/LanguageManager.h"

namespace kelvo {

OptionList translatedOptions(OptionList options)
{
    for (OptionEntry& option : options)
        option.label = LanguageManager::getString(option.label);
    return options;
}

}  // namespace kelvo
