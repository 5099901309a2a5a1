/*
 * Builds the choices for clock, date, gender, altitude reference, time zone and contrast. The
 * first four are translated and the same for all devices. The last two go through `gpsOptions`,
 * which keeps the labels as written and gives no list at all for other units.
 */
#include "model/dataProvider/SettingOptions.h"

#include "model/device/Unit.h"

#include <initializer_list>

namespace kelvo {
namespace {

/// The GPS computer stores these settings as positions in a list of its own.
std::optional<OptionList> gpsOptions(const Unit& unit, std::initializer_list<const char*> labels)
{
    if (unit.type != Unit::R9GPS)
        return std::nullopt;
    OptionList options;
    // The size before the append is the position of the new entry, so the codes count up from 0.
    for (const char* label : labels)
        options.append({QString::fromLatin1(label), static_cast<int>(options.size())});
    return options;
}

}  // namespace

OptionList ClockUnit::getVector()
{
    return translatedOptions({{u"UNIT_CLOCK_24"_s, CLOCK_24H}, {u"UNIT_CLOCK_12"_s, CLOCK_12H}});
}

OptionList DateUnit::getVector()
{
    return translatedOptions({{u"UNIT_DATE_EU"_s, EUROPEAN}, {u"UNIT_DATE_US"_s, AMERICAN}});
}

OptionList GenderUnit::getVector()
{
    return translatedOptions({{u"UNIT_MALE"_s, MALE}, {u"UNIT_FEMALE"_s, FEMALE}});
}

OptionList AltitudeReference::getVector()
{
    return translatedOptions({{u"UNIT_ACTUAL_ALTITUDE"_s, ACTUAL_ALTITUDE}, {u"UNIT_SEA_LEVEL"_s, SEA_LEVEL}});
}

std::optional<OptionList> TimeZone::getVector(const Unit& unit)
{
    // The order is part of the stored data: "-12" is 0, "UTC" is 15 and "+14" is 39. Inserting or
    // moving an entry would change the meaning of the positions after it.
    return gpsOptions(unit, {"-12", "-11",  "-10", "-9.5",  "-9",    "-8",    "-7",   "-6",     "-5",  "-4.5",
                             "-4",  "-3.5", "-3",  "-2",    "-1",    "UTC",   "+1",   "+2",     "+3",  "+3.5",
                             "+4",  "+4.5", "+5",  "+5.5",  "+5.75", "+6",    "+6.5", "+7",     "+8",  "+8.75",
                             "+9",  "+9.5", "+10", "+10.5", "+11",   "+11.5", "+12",  "+12.75", "+13", "+14"});
}

std::optional<OptionList> Contrast::getVector(const Unit& unit)
{
    // The code is one less than the label: "1" is stored as 0 and "3" as 2.
    return gpsOptions(unit, {"1", "2", "3"});
}

}  // namespace kelvo
