/*
 * Fills an `Activity` from the header block of one log. The constants give the place of the stored
 * values, and `readLogHeader` reads them in one pass and converts them to the model's units. The
 * block itself stays unchanged. `R9GPSLogReader` later relies on the peak values and their entry
 * numbers, so the header is decoded before the records.
 */
#include "communication/R9GPS/DdMmmmmm.h"
#include "communication/R9GPS/R9GPSBlocks.h"
#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "model/converter/SpeedConverter.h"
#include "model/dataProvider/MeasurementUnits.h"

#include <cstddef>
#include <cstdint>

namespace kelvo::r9gps {
namespace {

// The identifier covers bytes 1 to 15 and so takes in the start time at bytes 7 to 13.
constexpr std::size_t IDENTIFIER_OFFSET = 1;
constexpr std::size_t IDENTIFIER_SIZE = 15;

// {byte, bit, width}. Speeds are hundredths of a km/h.
constexpr coding::DateTimeFields START{.year{7, 0, 16}, .month{9}, .day{10}, .hour{11}, .minute{12}, .second{13}};
constexpr BitField SECONDS{16, 0, 19};
constexpr BitField MILES{19, 2, 1};
constexpr BitField MAXIMUM_SPEED{20, 0, 16};
constexpr BitField MAXIMUM_SPEED_ENTRY{22, 0, 16};
constexpr BitField AVERAGE_SPEED{24, 0, 16};
constexpr BitField MAXIMUM_ALTITUDE{26, 0, 16};
constexpr BitField MAXIMUM_ALTITUDE_ENTRY{28, 0, 16};
constexpr BitField METRES{30, 0, 24};
constexpr BitField FIRST_ADDRESS{33, 0, 26};
constexpr BitField LAST_ADDRESS{37, 0, 26};
constexpr BitField DESCENT_DECIMETRES{41, 0, 20};
constexpr BitField CLIMB_DECIMETRES{44, 0, 20};
// A coordinate begins at its offset, and bit 4 of its fourth byte tells the hemisphere: the
// longitude at 47 has its flag in byte 47 + 3 = 50.
constexpr std::size_t START_LONGITUDE = 47;
constexpr BitField START_IS_EAST{50, 4, 1};
constexpr std::size_t START_LATITUDE = 51;
constexpr BitField START_IS_NORTH{54, 4, 1};
constexpr std::size_t END_LONGITUDE = 55;
constexpr BitField END_IS_EAST{58, 4, 1};
constexpr std::size_t END_LATITUDE = 59;
constexpr BitField END_IS_NORTH{62, 4, 1};
constexpr BitField AVERAGE_UPHILL{63};
constexpr BitField MAXIMUM_UPHILL{64};
constexpr BitField MAXIMUM_UPHILL_ENTRY{65, 0, 16};
constexpr BitField AVERAGE_DOWNHILL{67};
constexpr BitField MAXIMUM_DOWNHILL{68};
constexpr BitField MAXIMUM_DOWNHILL_ENTRY{69, 0, 16};
constexpr BitField MAXIMUM_TEMPERATURE{71};
constexpr BitField MINIMUM_TEMPERATURE{72};

}  // namespace

// Reads as far as byte 72 with no length or checksum test of its own, so it needs a whole block of
// `LENGTH_LOG_HEADER` bytes.
void readLogHeader(ByteSpan block, Activity& log)
{
    log.GUID = coding::logIdentifier(block.subspan(IDENTIFIER_OFFSET, IDENTIFIER_SIZE));
    log.startDate = START.read(block);
    // Hundredths of a second: 90 s become 9000.
    log.trainingTime = SECONDS.read(block) * 100.0;
    log.distance = METRES.read(block);
    log.startAdress = FIRST_ADDRESS.read<std::uint32_t>(block);
    log.stopAdress = LAST_ADDRESS.read<std::uint32_t>(block);

    const SpeedConverter speedConverter(SpeedUnit::KILOMETER_PER_HOUR, SpeedUnit::METER_PER_SECOND);
    // The flag sets only the unit the log names. The stored speeds are km/h either way: 3600 is 36
    // km/h and becomes 10 m/s.
    log.speedUnit = MILES.isSet(block) ? SpeedUnit::MILES_PER_HOUR : SpeedUnit::KILOMETER_PER_HOUR;
    log.averageSpeed = speedConverter.convert(AVERAGE_SPEED.read(block) / 100.0);
    log.maximumSpeed = speedConverter.convert(MAXIMUM_SPEED.read(block) / 100.0);
    log.maxSpeedEntry = MAXIMUM_SPEED_ENTRY.read(block);

    log.maximumAltitude = coding::decodeLogAltitude(MAXIMUM_ALTITUDE.read(block));
    log.maxAltitudeEntry = MAXIMUM_ALTITUDE_ENTRY.read(block);
    // Decimetres become millimetres: 125 dm, or 12.5 m, give 12500.
    log.altitudeUphill = CLIMB_DECIMETRES.read(block) * 100.0;
    log.altitudeDownhill = DESCENT_DECIMETRES.read(block) * 100.0;

    log.longitudeStart = DdMmmmmm::readLongitude(block, START_LONGITUDE, START_IS_EAST);
    log.latitudeStart = DdMmmmmm::readLatitude(block, START_LATITUDE, START_IS_NORTH);
    log.longitudeEnd = DdMmmmmm::readLongitude(block, END_LONGITUDE, END_IS_EAST);
    log.latitudeEnd = DdMmmmmm::readLatitude(block, END_LATITUDE, END_IS_NORTH);

    // `R9GPSLogReader::summarise` replaces this average with one over the climbing records, and
    // keeps it when there are none.
    log.averageInclineUphill = AVERAGE_UPHILL.read(block);
    log.maximumInclineUphill = MAXIMUM_UPHILL.read(block);
    log.maxInclineUphillEntry = MAXIMUM_UPHILL_ENTRY.read(block);
    log.averageInclineDownhill = AVERAGE_DOWNHILL.read(block);
    log.maximumInclineDownhill = MAXIMUM_DOWNHILL.read(block);
    log.maxInclineDownhillEntry = MAXIMUM_DOWNHILL_ENTRY.read(block);

    // Both extremes hold until the records are read; `summarise` then takes them from the entries.
    log.maximumTemperature = coding::decodeTemperature(MAXIMUM_TEMPERATURE.read(block));
    log.minimumTemperature = coding::decodeTemperature(MINIMUM_TEMPERATURE.read(block));
}

}  // namespace kelvo::r9gps
