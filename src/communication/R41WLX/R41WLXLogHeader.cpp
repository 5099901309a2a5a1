/*
 * Unpacks a log's header block into an `Activity`: when the ride began, its totals, averages and
 * peaks, and where its records lie in the unit's memory. A table of bit fields says where each
 * value sits, and `readLogHeader` scales the raw numbers. It has to run before `R41WLXLogReader`
 * reads the same log, which takes the sampling rate, the wheel size and the peaks from the
 * `Activity`.
 */
#include "communication/R41WLX/R41WLXBlocks.h"
#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "model/converter/SpeedConverter.h"
#include "model/dataProvider/MeasurementUnits.h"

#include <cstddef>
#include <cstdint>

namespace kelvo::r41wlx {
namespace {

constexpr std::size_t IDENTIFIER_SIZE = 16;
constexpr double HUNDREDTHS_PER_SAMPLE = 500;

// {byte, bit, width}. Speeds are hundredths of a km/h.
constexpr coding::DateTimeFields START{.year{7, 0, 16}, .month{9}, .day{10}, .hour{11}, .minute{12}, .second{13}};
constexpr BitField MAXIMUM_HEARTRATE_ENTRY{17, 0, 16};
constexpr BitField MAXIMUM_CADENCE_ENTRY{23, 0, 16};
constexpr BitField MAXIMUM_ALTITUDE_ENTRY{25, 0, 16};
constexpr BitField MAXIMUM_UPHILL_ENTRY{27, 0, 16};
constexpr BitField MAXIMUM_DOWNHILL_ENTRY{29, 0, 16};
constexpr BitField MAXIMUM_SPEED_ENTRY{31, 0, 16};
// The last address belongs to the log too: one from 0 to 511 is 512 bytes long.
constexpr BitField FIRST_ADDRESS{33, 0, 26};
constexpr BitField LAST_ADDRESS{37, 0, 26};
constexpr BitField WHEEL_MILLIMETRES{42, 0, 12};
constexpr BitField METRES{45, 0, 24};
constexpr BitField SECONDS{48, 0, 24};
constexpr BitField AVERAGE_SPEED{51, 0, 16};
constexpr BitField MAXIMUM_SPEED{53, 0, 16};
constexpr BitField MINIMUM_TEMPERATURE_TENTHS{55, 0, 16};
constexpr BitField MAXIMUM_TEMPERATURE_DEGREES{57, 0, 16};
constexpr BitField CLIMB_DECIMETRES{59, 0, 24};
constexpr BitField MAXIMUM_ALTITUDE{62, 0, 16};
constexpr BitField CALORIES{98, 0, 24};
constexpr BitField AVERAGE_HEARTRATE{101};
constexpr BitField MAXIMUM_HEARTRATE{102};
constexpr BitField AVERAGE_CADENCE{112};
constexpr BitField MAXIMUM_CADENCE{113};

}  // namespace

void readLogHeader(ByteSpan block, Activity& log)
{
    // These sixteen bytes reach over the start time at bytes 7 to 13, so logs that began at
    // different times hand over different bytes.
    log.GUID = coding::logIdentifier(block.first(IDENTIFIER_SIZE));
    log.startDate = START.read(block);
    // Not read from the block: each log gets 500 hundredths, a sample every 5 s.
    log.samplingRate = HUNDREDTHS_PER_SAMPLE;
    log.startAdress = FIRST_ADDRESS.read<std::uint32_t>(block);
    log.stopAdress = LAST_ADDRESS.read<std::uint32_t>(block);
    log.wheelSize = WHEEL_MILLIMETRES.read(block);

    log.maxHeartrateEntry = MAXIMUM_HEARTRATE_ENTRY.read(block);
    log.maxCadenceEntry = MAXIMUM_CADENCE_ENTRY.read(block);
    log.maxAltitudeEntry = MAXIMUM_ALTITUDE_ENTRY.read(block);
    log.maxInclineUphillEntry = MAXIMUM_UPHILL_ENTRY.read(block);
    log.maxInclineDownhillEntry = MAXIMUM_DOWNHILL_ENTRY.read(block);
    log.maxSpeedEntry = MAXIMUM_SPEED_ENTRY.read(block);

    // A raw 2520 is 25.2 km/h and is stored as 7 m/s.
    const SpeedConverter speedConverter(SpeedUnit::KILOMETER_PER_HOUR, SpeedUnit::METER_PER_SECOND);
    log.distance = METRES.read(block);
    log.trainingTime = SECONDS.read(block) * 100.0;
    log.averageSpeed = speedConverter.convert(AVERAGE_SPEED.read(block) / 100.0);
    log.maximumSpeed = speedConverter.convert(MAXIMUM_SPEED.read(block) / 100.0);
    // The two temperatures differ in scale: 125 is a minimum of 12.5 degrees, while the maximum
    // comes in whole degrees.
    log.minimumTemperature = MINIMUM_TEMPERATURE_TENTHS.read(block) / 10.0;
    log.maximumTemperature = MAXIMUM_TEMPERATURE_DEGREES.read(block);
    // From decimetres to millimetres: 1234 becomes 123400.
    log.altitudeUphill = CLIMB_DECIMETRES.read(block) * 100.0;
    log.maximumAltitude = coding::decodeLogAltitude(MAXIMUM_ALTITUDE.read(block));
    log.calories = CALORIES.read(block);
    log.averageHeartrate = AVERAGE_HEARTRATE.read(block);
    log.maximumHeartrate = MAXIMUM_HEARTRATE.read(block);
    log.averageCadence = AVERAGE_CADENCE.read(block);
    log.maximumCadence = MAXIMUM_CADENCE.read(block);
}

}  // namespace kelvo::r41wlx
