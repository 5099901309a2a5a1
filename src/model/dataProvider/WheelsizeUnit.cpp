/*
 * Builds the list of tire sizes for a picker, pairing a text key for each entry with the code that
 * stands for it.
 */
#include "model/dataProvider/WheelsizeUnit.h"

namespace kelvo {

OptionList WheelsizeUnit::getTireSizeVector()
{
    // The codes follow the order of the list, so a code equals the position of its entry: `S_650B`
    // is "18" and stands at index 18, counting the first entry as 0. A size inserted in the middle
    // breaks this match, and renumbering the constants instead would give codes already stored a
    // different meaning.
    return translatedOptions({
        {u"TIRE_SIZE_OTHER"_s, 0},
        {u"TIRE_SIZE_S_16_1_75"_s, S_16_1_75},
        {u"TIRE_SIZE_S_20_1_75"_s, S_20_1_75},
        {u"TIRE_SIZE_S_24_1_75"_s, S_24_1_75},
        {u"TIRE_SIZE_S_26_1_5"_s, S_26_1_5},
        {u"TIRE_SIZE_S_26_1_75"_s, S_26_1_75},
        {u"TIRE_SIZE_S_26_1_9"_s, S_26_1_9},
        {u"TIRE_SIZE_S_26_2_0"_s, S_26_2_0},
        {u"TIRE_SIZE_S_26_2_10"_s, S_26_2_10},
        {u"TIRE_SIZE_S_26_2_25"_s, S_26_2_25},
        {u"TIRE_SIZE_S_26_2_35"_s, S_26_2_35},
        {u"TIRE_SIZE_S_26_2_40"_s, S_26_2_40},
        {u"TIRE_SIZE_S_28_1_50"_s, S_28_1_50},
        {u"TIRE_SIZE_S_28_1_60"_s, S_28_1_60},
        {u"TIRE_SIZE_S_28_1_75"_s, S_28_1_75},
        {u"TIRE_SIZE_S_29_2_10"_s, S_29_2_10},
        {u"TIRE_SIZE_S_29_2_25"_s, S_29_2_25},
        {u"TIRE_SIZE_S_29_2_40"_s, S_29_2_40},
        {u"TIRE_SIZE_S_650B"_s, S_650B},
        {u"TIRE_SIZE_S_700_18C"_s, S_700_18C},
        {u"TIRE_SIZE_S_700_20C"_s, S_700_20C},
        {u"TIRE_SIZE_S_700_23C"_s, S_700_23C},
        {u"TIRE_SIZE_S_700_25C"_s, S_700_25C},
        {u"TIRE_SIZE_S_700_30C"_s, S_700_30C},
        {u"TIRE_SIZE_S_700_32C"_s, S_700_32C},
        {u"TIRE_SIZE_S_700_38C"_s, S_700_38C},
    });
}

}  // namespace kelvo
