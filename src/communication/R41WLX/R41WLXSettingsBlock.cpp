/*
 * Translates the settings block between its packed bits and the settings model, in both
 * directions. Tables pair a bit field with a pointer to a settings member, and reading and writing
 * walk the same tables, so a new row takes effect both ways. Values that need their own conversion
 * follow after the loops. Writing changes the caller's block in place instead of building a new
 * one. The clock only goes out, while the distance unit and the end of zone 4 are only filled in
 * on reading.
 */
#include "communication/R41WLX/R41WLXBlocks.h"
#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "core/utils/Numbers.h"
#include "model/dataProvider/LanguageOptions.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/dataProvider/SettingOptions.h"
#include "model/dataProvider/WheelsizeUnit.h"
#include "platform/Scheduler.h"

#include <array>
#include <cstdint>

namespace kelvo::r41wlx {
namespace {

using S = SettingsR41WLX;

/// A setting that is stored as it is.
template <typename T>
struct Plain
{
    BitField field;
    T S::*setting;
};

/// A bit that chooses between two codes.
struct Choice
{
    BitField field;
    QString S::*setting;
    // Addresses of the shared code texts, not copies, so that the table can be a compile-time
    // constant although a QString can't be one.
    const QString* whenClear;
    const QString* whenSet;
};

// {byte, bit, width}
constexpr BitField LANGUAGE{0, 0, 3};
constexpr BitField TRAINING_ZONE{0, 6, 2};
// Holds a tenth of the model's number: 7500 in the field becomes 75000. With 16 bits it ends at
// 65535.
constexpr BitField BODY_WEIGHT_DECAGRAMS{10, 0, 16};
constexpr BitField AIR_PRESSURE{29, 0, 11};
// Used for writing only. The date lies in bytes 19 to 22 and the time in bytes 31 to 33, so a
// block to be written needs at least 34 bytes.
constexpr coding::DateTimeFields LOCAL_CLOCK{
    .year{21, 0, 16}, .month{20}, .day{19}, .hour{31}, .minute{32}, .second{33}};

constexpr auto SWITCHES = std::to_array<Plain<bool>>({
    {{0, 3, 1}, &S::isHRSensorEnabled},
    {{0, 4, 1}, &S::isCadenceSensorEnabled},
    {{1, 6, 1}, &S::isBeeperEnabled},
});

// The bit is set only when the setting equals the last code of its row. On writing, an empty or
// unknown code therefore comes out as the choice for a clear bit.
constexpr auto CHOICES = std::to_array<Choice>({
    {{1, 0, 1}, &S::speedUnit, &SpeedUnit::KILOMETER_PER_HOUR, &SpeedUnit::MILES_PER_HOUR},
    {{1, 1, 1}, &S::altitudeUnit, &AltitudeUnit::METER, &AltitudeUnit::FEET},
    {{1, 2, 1}, &S::temperatureUnit, &TemperatureUnit::CELSIUS, &TemperatureUnit::FAHRENHEIT},
    {{1, 3, 1}, &S::weightUnit, &WeightUnit::KG, &WeightUnit::LB},
    {{1, 4, 1}, &S::clockMode, &ClockUnit::CLOCK_24H, &ClockUnit::CLOCK_12H},
    {{1, 5, 1}, &S::dateFormat, &DateUnit::EUROPEAN, &DateUnit::AMERICAN},
    {{1, 7, 1}, &S::gender, &GenderUnit::MALE, &GenderUnit::FEMALE},
    {{8, 0, 1}, &S::wheelSize1Mode, &WheelSizeSelectionMode::MANUAL, &WheelSizeSelectionMode::TIRE},
    {{8, 1, 1}, &S::wheelSize2Mode, &WheelSizeSelectionMode::MANUAL, &WheelSizeSelectionMode::TIRE},
    {{30, 3, 1}, &S::altitudeReference, &AltitudeReference::ACTUAL_ALTITUDE, &AltitudeReference::SEA_LEVEL},
});

constexpr auto NUMBERS = std::to_array<Plain<int>>({
    {{2, 0, 16}, &S::wheelSize1},
    {{5, 0, 16}, &S::wheelSize2},
    {{9}, &S::age},
    {{12}, &S::hrMax},
    {{13}, &S::lowLimit},
    {{14}, &S::highLimit},
});

constexpr auto TIRE_SIZES = std::to_array<Plain<QString>>({
    {{4}, &S::tireSize1},
    {{7}, &S::tireSize2},
});

constexpr auto ZONES = std::to_array<Plain<double>>({
    {{15}, &S::intensityZone1Start},
    {{16}, &S::intensityZone2Start},
    {{17}, &S::intensityZone3Start},
    {{18}, &S::intensityZone4Start},
});

constexpr auto ALTITUDES = std::to_array<Plain<int>>({
    {{23, 0, 16}, &S::homeAltitude1},
    {{25, 0, 16}, &S::homeAltitude2},
    {{27, 0, 16}, &S::actualAltitude},
});

// The order is part of the format, because the stored number is looked up in this list. Moving an
// entry changes the meaning of blocks that units already hold. Three bits could name eight
// languages, one more than there are entries.
const std::array LANGUAGES{LanguageUnit::ENGLISH, LanguageUnit::FRENCH, LanguageUnit::ITALIAN, LanguageUnit::SPANISH,
                           LanguageUnit::DUTCH,   LanguageUnit::POLISH, LanguageUnit::GERMAN};

constexpr int LAST_TIRE_SIZE = 25;

// Numbers up to 25 become their decimal text, so 7 gives "7". Larger ones, up to the 255 that a
// byte can hold, give an empty text.
QString decodeTireSize(int stored)
{
    return stored <= LAST_TIRE_SIZE ? QString::number(stored) : QString();
}

// The number counts only if decoding it gives back exactly the same text. "26" decodes to an empty
// text and "07" to "7", so both are written as 0, as is a text that is no number. The test for
// negative numbers is needed because "-1" would survive the round trip.
int encodeTireSize(const QString& tireSize)
{
    const int number = tireSize.toInt();
    return number >= 0 && decodeTireSize(number) == tireSize ? number : 0;
}

std::int64_t encodeAirPressure(double hectopascal)
{
    // Few tenths are exact in binary. Without the margin, cutting would lower some pressures with every write.
    constexpr double MARGIN = 1e-6;
    // The field counts tenths above 900 hPa: 1013.2 becomes 10132 - 9000 = 1132. Its 11 bits end
    // at 2047, which is 1104.7 hPa.
    return toInteger<std::uint32_t>(hectopascal * 10 - 9000 + MARGIN);
}

}  // namespace

void readSettings(ByteSpan block, SettingsR41WLX& settings)
{
    for (const auto& [field, setting] : SWITCHES)
        settings.*setting = field.isSet(block);
    for (const auto& [field, setting, whenClear, whenSet] : CHOICES)
        settings.*setting = field.isSet(block) ? *whenSet : *whenClear;
    for (const auto& [field, setting] : NUMBERS)
        settings.*setting = field.read(block);
    for (const auto& [field, setting] : TIRE_SIZES)
        settings.*setting = decodeTireSize(field.read(block));
    for (const auto& [field, setting] : ZONES)
        settings.*setting = field.read(block);
    for (const auto& [field, setting] : ALTITUDES)
        settings.*setting = coding::decodeAltitude(field.read(block));

    settings.language = coding::decodeCode(LANGUAGES, LANGUAGE.read(block));
    settings.trainingZone = coding::decodeCode(TrainingZone::TRAINING_ZONE, TRAINING_ZONE.read(block));
    // Has to follow the loop over the choices, which has just set the speed unit that this is
    // derived from.
    settings.distanceUnit = SpeedUnit::distanceUnitFor(settings.speedUnit);
    settings.bodyWeight = BODY_WEIGHT_DECAGRAMS.read(block) * 10;
    // No field is read for this end, so the last zone is closed at a fixed value, and writing
    // leaves it out.
    settings.intensityZone4End = 100;
    settings.actualAirPressure = coding::decodeAirPressure(AIR_PRESSURE.read(block));
}

// Several settings share a byte. Byte 0 has the language in bits 0 to 2, two switches in bits 3
// and 4 and the training zone in bits 6 and 7, so a new field must not overlap its neighbours.
void writeSettings(Bytes& block, const SettingsR41WLX& settings)
{
    for (const auto& [field, setting] : SWITCHES)
        field.set(block, settings.*setting);
    for (const auto& [field, setting, whenClear, whenSet] : CHOICES)
        field.set(block, settings.*setting == *whenSet);
    for (const auto& [field, setting] : NUMBERS)
        field.write(block, settings.*setting);
    for (const auto& [field, setting] : TIRE_SIZES)
        field.write(block, encodeTireSize(settings.*setting));
    for (const auto& [field, setting] : ZONES)
        field.write(block, toInteger<int>(settings.*setting));
    for (const auto& [field, setting] : ALTITUDES)
        field.write(block, coding::encodeAltitude(settings.*setting));

    LANGUAGE.write(block, coding::encodeCode(LANGUAGES, settings.language));
    TRAINING_ZONE.write(block, coding::encodeCode(TrainingZone::TRAINING_ZONE, settings.trainingZone));
    BODY_WEIGHT_DECAGRAMS.write(block, settings.bodyWeight / 10);
    AIR_PRESSURE.write(block, encodeAirPressure(settings.actualAirPressure));
    // Takes the time at the moment of encoding, so every settings write also sets the unit's
    // clock, in local time.
    LOCAL_CLOCK.write(block, scheduler().now().toLocalTime());
}

}  // namespace kelvo::r41wlx
