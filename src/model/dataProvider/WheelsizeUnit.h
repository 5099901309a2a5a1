#pragma once

#include "model/dataProvider/OptionList.h"
#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// The units of a wheel size, and the tire sizes that the wireless computer knows. A tire size only names the tire;
/// the circumference is a setting of its own.
struct WheelsizeUnit
{
    static inline const QString MILLIMETERS = u"millimeters"_s;
    static inline const QString INCH = u"inch"_s;

    /// The circumference is entered by hand.
    static inline const QString S_OTHER = u"0"_s;
    static inline const QString S_16_1_75 = u"1"_s;
    static inline const QString S_20_1_75 = u"2"_s;
    static inline const QString S_24_1_75 = u"3"_s;
    static inline const QString S_26_1_5 = u"4"_s;
    static inline const QString S_26_1_75 = u"5"_s;
    static inline const QString S_26_1_9 = u"6"_s;
    static inline const QString S_26_2_0 = u"7"_s;
    static inline const QString S_26_2_10 = u"8"_s;
    static inline const QString S_26_2_25 = u"9"_s;
    static inline const QString S_26_2_35 = u"10"_s;
    static inline const QString S_26_2_40 = u"11"_s;
    static inline const QString S_28_1_50 = u"12"_s;
    static inline const QString S_28_1_60 = u"13"_s;
    static inline const QString S_28_1_75 = u"14"_s;
    static inline const QString S_29_2_10 = u"15"_s;
    static inline const QString S_29_2_25 = u"16"_s;
    static inline const QString S_29_2_40 = u"17"_s;
    static inline const QString S_650B = u"18"_s;
    static inline const QString S_700_18C = u"19"_s;
    static inline const QString S_700_20C = u"20"_s;
    static inline const QString S_700_23C = u"21"_s;
    static inline const QString S_700_25C = u"22"_s;
    static inline const QString S_700_30C = u"23"_s;
    static inline const QString S_700_32C = u"24"_s;
    static inline const QString S_700_38C = u"25"_s;

    /// The code of the first entry is the number 0, which the settings store as `S_OTHER`; the others are texts.
    static OptionList getTireSizeVector();
};

/// How a wheel size was chosen.
struct WheelSizeSelectionMode
{
    static inline const QString TIRE = u"tire"_s;
    static inline const QString MANUAL = u"manualSelection"_s;
};

}  // namespace kelvo
