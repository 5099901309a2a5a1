#pragma once

#include "fit/custom/BaseType.h"

namespace kelvo::fit {

/// A truth value.
struct FITBool : BaseType<FITBool>
{
    constexpr FITBool(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType FALSE{0}, TRUE{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

/// What the count of a message capability counts.
struct MesgCount : BaseType<MesgCount>
{
    constexpr MesgCount(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType NUM_PER_FILE{0}, MAX_PER_FILE{1}, MAX_PER_FILE_TYPE{2}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 2}>();
};

/// The user's gender.
struct Gender : BaseType<Gender>
{
    constexpr Gender(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType FEMALE{0}, MALE{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

/// A device's display language.
struct Language : BaseType<Language>
{
    constexpr Language(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType ENGLISH{0}, ROMANIAN{25}, CUSTOM{254}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 25}, NumberRun{254}>();
};

/// Marks and limits of the user's activity level.
struct ActivityClass : BaseType<ActivityClass>
{
    constexpr ActivityClass(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType LEVEL{127}, LEVEL_MAX{100}, ATHLETE{128}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{127}, NumberRun{100}, NumberRun{128}>();
};

/// The system of units on a display.
struct DisplayMeasure : BaseType<DisplayMeasure>
{
    constexpr DisplayMeasure(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType METRIC{0}, STATUTE{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

/// How a heart rate is displayed.
struct DisplayHeart : BaseType<DisplayHeart>
{
    constexpr DisplayHeart(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType BPM{0}, MAX{1}, RESERVE{2}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 2}>();
};

/// How power is displayed.
struct DisplayPower : BaseType<DisplayPower>
{
    constexpr DisplayPower(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType WATTS{0}, PERCENT_FTP{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

/// The coordinate system in which a position is displayed.
struct DisplayPosition : BaseType<DisplayPosition>
{
    constexpr DisplayPosition(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType DEGREE{0}, SWEDISH_REF_99_GRID{41}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 41}>();
};

/// What the heart-rate zones are derived from.
struct HrZoneCalc : BaseType<HrZoneCalc>
{
    constexpr HrZoneCalc(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType CUSTOM{0}, PERCENT_MAX_HR{1}, PERCENT_HRR{2}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 2}>();
};

/// What the power zones are derived from.
struct PwrZoneCalc : BaseType<PwrZoneCalc>
{
    constexpr PwrZoneCalc(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType CUSTOM{0}, PERCENT_FTP{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

}  // namespace kelvo::fit
