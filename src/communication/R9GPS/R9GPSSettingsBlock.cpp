/*
 * Translates between the settings block of the memory image and `SettingsR9GPS`. Both directions
 * share one table of bit positions, so a changed position applies to reading and writing alike.
 * The exceptions are the air pressure, read and written with different widths, and two fields that
 * are only written: a fixed bit and the clock. `writeSettings` builds a new block instead of
 * changing the one read, so bits outside the table do not carry over.
 */
#include "communication/R9GPS/R9GPSBlocks.h"
#include "communication/R9GPS/R9GPSDecoder.h"
#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "core/utils/Numbers.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/dataProvider/SettingOptions.h"
#include "platform/Scheduler.h"

#include <cstdint>

namespace kelvo::r9gps {
namespace {

// {byte, bit, width}
constexpr BitField TIME_ZONE{0, 0, 6};
constexpr BitField SUMMER_TIME{0, 6, 1};
constexpr BitField TWELVE_HOURS{0, 7, 1};
constexpr BitField LANGUAGE{1, 0, 3};
constexpr BitField AUTO_PAUSE{1, 3, 1};
constexpr BitField MILES{1, 4, 1};
constexpr BitField CONTRAST{1, 6, 2};
constexpr BitField AMERICAN_DATE{2, 0, 1};
constexpr BitField FAHRENHEIT{2, 1, 1};
constexpr BitField FEET{2, 2, 1};
constexpr BitField ALWAYS_SET{2, 3, 1};
constexpr BitField BEEPER{2, 4, 1};
constexpr BitField ACTUAL_ALTITUDE{3, 0, 16};
// Eleven bits are read, but writing covers the full sixteen, so the upper five are set along with
// the value.
constexpr BitField AIR_PRESSURE{5, 0, 11};
constexpr BitField AIR_PRESSURE_WORD{5, 0, 16};
constexpr BitField HOME_ALTITUDE_1{7, 0, 16};
constexpr BitField HOME_ALTITUDE_2{9, 0, 16};
constexpr coding::DateTimeFields UTC_CLOCK{
    .firstYear = 2000, .year{11}, .month{12}, .day{13}, .hour{14}, .minute{15}, .second{16}};

}  // namespace

void readSettings(ByteSpan block, SettingsR9GPS& settings)
{
    settings.timeZone = TIME_ZONE.read(block);
    settings.summerTime = SUMMER_TIME.isSet(block);
    settings.clockMode = TWELVE_HOURS.isSet(block) ? ClockUnit::CLOCK_12H : ClockUnit::CLOCK_24H;
    settings.language = R9GPSDecoder::decodeLanguage(LANGUAGE.read(block));
    settings.autoPause = AUTO_PAUSE.isSet(block);
    settings.speedUnit = MILES.isSet(block) ? SpeedUnit::MILES_PER_HOUR : SpeedUnit::KILOMETER_PER_HOUR;
    // The block has no flag for distance, so its unit follows from the speed unit set just above.
    settings.distanceUnit = SpeedUnit::distanceUnitFor(settings.speedUnit);
    settings.contrast = CONTRAST.read(block);
    settings.dateFormat = AMERICAN_DATE.isSet(block) ? DateUnit::AMERICAN : DateUnit::EUROPEAN;
    settings.temperatureUnit = FAHRENHEIT.isSet(block) ? TemperatureUnit::FAHRENHEIT : TemperatureUnit::CELSIUS;
    settings.altitudeUnit = FEET.isSet(block) ? AltitudeUnit::FEET : AltitudeUnit::METER;
    settings.isBeeperEnabled = BEEPER.isSet(block);
    settings.actualAltitude = coding::decodeAltitude(ACTUAL_ALTITUDE.read(block));
    settings.actualAirPressure = coding::decodeAirPressure(AIR_PRESSURE.read(block));
    settings.homeAltitude1 = coding::decodeAltitude(HOME_ALTITUDE_1.read(block));
    settings.homeAltitude2 = coding::decodeAltitude(HOME_ALTITUDE_2.read(block));
}

Bytes writeSettings(const SettingsR9GPS& settings)
{
    Bytes block = R9GPSDecoder::fillArray(R9GPSDecoder::SETTINGS_SIZE - 1);
    TIME_ZONE.write(block, settings.timeZone);
    SUMMER_TIME.set(block, settings.summerTime);
    // With the flags for units and formats, anything but the value named here sets the bit, and
    // reading then gives the other value: what is not `CLOCK_24H` comes back as `CLOCK_12H`.
    TWELVE_HOURS.set(block, settings.clockMode != ClockUnit::CLOCK_24H);
    LANGUAGE.write(block, R9GPSDecoder::encodeLanguage(settings));
    AUTO_PAUSE.set(block, settings.autoPause);
    MILES.set(block, settings.speedUnit != SpeedUnit::KILOMETER_PER_HOUR);
    CONTRAST.write(block, settings.contrast);
    AMERICAN_DATE.set(block, settings.dateFormat != DateUnit::EUROPEAN);
    FAHRENHEIT.set(block, settings.temperatureUnit != TemperatureUnit::CELSIUS);
    FEET.set(block, settings.altitudeUnit != AltitudeUnit::METER);
    ALWAYS_SET.set(block, true);
    BEEPER.set(block, settings.isBeeperEnabled);
    ACTUAL_ALTITUDE.write(block, coding::encodeAltitude(settings.actualAltitude));
    // Tenths above 900: 1013.2 becomes 1132. Rounding matters because the floating-point product
    // can fall just short of a whole number.
    AIR_PRESSURE_WORD.write(block, toInteger<std::uint16_t>(roundHalfUp((settings.actualAirPressure - 900) * 10)));
    HOME_ALTITUDE_1.write(block, coding::encodeAltitude(settings.homeAltitude1));
    HOME_ALTITUDE_2.write(block, coding::encodeAltitude(settings.homeAltitude2));
    // The time is taken while the block is built, so a block kept for later carries an old one.
    // Time zone and summer time travel in their own fields.
    UTC_CLOCK.write(block, scheduler().now().toUTC());
    return block;
}

}  // namespace kelvo::r9gps
