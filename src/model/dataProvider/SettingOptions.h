#pragma once

#include "model/dataProvider/OptionList.h"
#include "model/format/DateFormat.h"
#include "platform/Text.h"

#include <QString>

#include <array>
#include <optional>

// The codes of the settings that are no units of measurement, each with the choices of its picker.

namespace kelvo {

class Unit;

struct ClockUnit
{
    static inline const QString CLOCK_24H = u"24"_s;
    static inline const QString CLOCK_12H = u"12"_s;
    static inline const QString AM = u"AM"_s;
    static inline const QString PM = u"PM"_s;

    static OptionList getVector();
};

struct DateUnit : DateFormat
{
    static OptionList getVector();
};

struct GenderUnit
{
    static inline const QString MALE = u"male"_s;
    static inline const QString FEMALE = u"female"_s;

    static OptionList getVector();
};

struct AltitudeReference
{
    static inline const QString ACTUAL_ALTITUDE = u"actualAltitude"_s;
    static inline const QString SEA_LEVEL = u"seaLevel"_s;

    static OptionList getVector();
};

/// Chosen on the unit alone; there is no picker.
struct TrainingZone
{
    static inline const QString FIT_ZONE = u"fitZone"_s;
    static inline const QString FAT_ZONE = u"fatZone"_s;
    static inline const QString OWN_ZONE = u"ownZone"_s;
    static inline const std::array TRAINING_ZONE{FIT_ZONE, FAT_ZONE, OWN_ZONE};
};

/// The codes are numbers, labelled with their offset from UTC in hours.
struct TimeZone
{
    /// None for a unit without this setting.
    static std::optional<OptionList> getVector(const Unit& unit);
};

/// The codes count from 0, their labels from 1.
struct Contrast
{
    /// None for a unit without this setting.
    static std::optional<OptionList> getVector(const Unit& unit);
};

}  // namespace kelvo
