/*
 * Encodes a ride into the log formats of the two computer families. Both recorders walk the
 * samples and append a record per pause, then the sample's own; the header comes last, because its
 * range needs the length of the finished records. The helpers pass a `BitWriter` along, so the
 * order and widths of their calls are the format itself. `rangeOfLog` reads the range back from a
 * finished header.
 */
#include "sim/devices/LogFormats.h"

#include "sim/devices/Packing.h"

#include <algorithm>
#include <cmath>

namespace kelvo::sim {
namespace {

constexpr int BLOCK_SEED = 1;
// These shifts let records hold values below zero: -400 m becomes 600 and -10 degrees becomes 0.
// Anything colder is clamped to 0 too.
constexpr int ALTITUDE_OFFSET = 1000;
constexpr int TEMPERATURE_OFFSET = 10;
constexpr int WHEEL_MILLIMETRES = 2105;
constexpr std::size_t RANGE_OFFSET = 33;

void putTimeOfDay(BitWriter& out, const QDateTime& time)
{
    out.putBytes(
        {time.date().month(), time.date().day(), time.time().hour(), time.time().minute(), time.time().second()});
}

/// The first 16 bytes of a header.
void putIdentifier(BitWriter& out, const Ride& ride, std::int64_t serialNumber)
{
    out.put(0xC5).put(serialNumber, 48).put(ride.start.date().year(), 16);
    putTimeOfDay(out, ride.start);
    out.put(ride.seconds(), 16);
}

void putRange(BitWriter& out, std::size_t address, const Bytes& records)
{
    const auto first = static_cast<std::int64_t>(address);
    // The second address is that of the final byte, not one past it: ten GPS samples at 0x9000
    // take 270 bytes and end at 0x910D.
    out.skipTo(RANGE_OFFSET).put(first, 32).put(first + std::ssize(records) - 1, 32);
}

/// Whole degrees and ten-thousandths of a minute: 28 bits, without the hemisphere.
void putCoordinate(BitWriter& out, double degrees)
{
    constexpr std::int64_t STEPS_PER_DEGREE = 600'000;
    // Rounding before the split lets the minutes carry: 7.99999999 gives 4,800,000 steps, thus 8
    // and 0. For 47.5 the parts are 47 and 300,000.
    const std::int64_t steps = std::llround(std::abs(degrees) * STEPS_PER_DEGREE);
    out.put(steps / STEPS_PER_DEGREE).put(steps % STEPS_PER_DEGREE, 20);
}

/// The part of the sample's climb and distance that lies before the stop.
double shareBefore(const RidePause& pause)
{
    return static_cast<double>(pause.secondsBefore) / RideSample::SECONDS;
}

/// The 18 bytes with which both kinds of GPS record begin. A pause's values count from the sample before it.
BitWriter beginGpsRecord(const RideSample& sample, const RidePause* pause = nullptr)
{
    const bool isPause = pause != nullptr;
    const double share = isPause ? shareBefore(*pause) : 1;
    // Differences of rounded altitudes add up without drift. Climbing in steps of 0.4 m from 100
    // m, the altitudes round to 100, 101 and 101, giving 0, 1 and 0, where rounding the climbs
    // alone would give three zeros. A descent is negative and gets clamped to 0.
    const double wholeMetresClimbed = std::round(sample.altitude) - std::round(sample.altitude - sample.climb);
    BitWriter out;
    out.put(isPause ? 1 : 0).measure(wholeMetresClimbed * share, 9).measure(sample.incline, 7);
    out.measure(sample.distance * share, 12).skipTo(5).measure(sample.temperature + TEMPERATURE_OFFSET);
    out.measure(sample.speed * 100, 16).measure(sample.altitude + ALTITUDE_OFFSET, 16);
    putCoordinate(out, sample.latitude);
    out.put(sample.latitude >= 0 ? 1 : 0, 1).put(sample.longitude >= 0 ? 1 : 0, 1).skipTo(14);
    putCoordinate(out, sample.longitude);
    return out.skipTo(18);
}

Bytes gpsPauseRecord(const RideSample& sample, const RidePause& pause)
{
    BitWriter out = beginGpsRecord(sample, &pause);
    out.put(pause.secondsBefore);
    for (const QDateTime& time : {pause.start, pause.end})
        putTimeOfDay(out.put(time.date().year() - 2000), time);
    // The descent that `beginGpsRecord` clamps away is stored here with its sign turned. The
    // record comes to 34 bytes, a sample's to 27.
    return out.measure(-sample.climb * shareBefore(pause), 9).measure(-sample.incline, 7).checksum(BLOCK_SEED).bytes();
}

Bytes gpsHeader(const Ride& ride, std::size_t address, const Bytes& records, std::int64_t serialNumber)
{
    const RideSample& fastest = ride.highest(&RideSample::speed);
    const RideSample& summit = ride.highest(&RideSample::altitude);
    const RideSample& steepestUp = ride.highest(&RideSample::incline);
    const RideSample& steepestDown = ride.lowest(&RideSample::incline);
    // Half of the samples count as uphill and half as downhill: over 200 samples, uphill inclines
    // that add up to 300 average 3. The ride needs at least one sample, here and for `front` and
    // `back` below.
    const double halfTheSamples = static_cast<double>(ride.samples.size()) / 2;

    BitWriter out;
    putIdentifier(out, ride, serialNumber);
    out.measure(ride.seconds(), 19).skipTo(20);
    // This header stores record numbers raised by one, the wireless header stores them as they
    // are.
    out.measure(fastest.speed * 100, 16).put(fastest.record + 1, 16);
    out.measure(ride.average(&RideSample::speed) * 100, 16);
    out.measure(summit.altitude + ALTITUDE_OFFSET, 16).put(summit.record + 1, 16);
    out.measure(ride.total(&RideSample::distance), 24);
    putRange(out, address, records);
    out.measure(ride.loss(&RideSample::climb) * 10, 20).skipTo(44);
    out.measure(ride.gain(&RideSample::climb) * 10, 20).skipTo(47);
    for (const RideSample& place : {ride.samples.front(), ride.samples.back()}) {
        // Longitude comes first here, unlike in the records. The sign's four bits fill the 28 of a
        // coordinate up to four bytes.
        for (const double degrees : {place.longitude, place.latitude}) {
            putCoordinate(out, degrees);
            out.put(degrees >= 0 ? 1 : 0, 4);
        }
    }
    out.measure(ride.gain(&RideSample::incline) / halfTheSamples);
    out.measure(steepestUp.incline).put(steepestUp.record + 1, 16);
    out.measure(ride.loss(&RideSample::incline) / halfTheSamples);
    out.measure(-steepestDown.incline).put(steepestDown.record + 1, 16);
    out.measure(ride.highest(&RideSample::temperature).temperature + TEMPERATURE_OFFSET);
    out.measure(ride.lowest(&RideSample::temperature).temperature + TEMPERATURE_OFFSET);
    return out.checksum(BLOCK_SEED).bytes();
}

double rotationsOver(double metres)
{
    // Whole turns: 100 m are 100,000 / 2105 = 47.5 and become 48.
    return std::round(metres * 1000 / WHEEL_MILLIMETRES);
}

/// The three bytes with which both kinds of wireless record begin. The kind doubles as the incline's lowest bit. A
/// pause's values count from the sample before it.
BitWriter beginWirelessRecord(const RideSample& sample, const RidePause* pause = nullptr)
{
    BitWriter out;
    // Half the incline sits above the kind bit, so the low seven bits read as the incline itself:
    // 6 is stored as 3 and reads as 6 in a sample, as 7 in a pause. Its sign is the record's last
    // bit.
    out.put(pause ? 1 : 0, 1).measure(std::abs(sample.incline) / 2, 6).skipTo(1);
    out.measure(rotationsOver(sample.distance * (pause ? shareBefore(*pause) : 1)), 10);
    return out.measure(sample.temperature + TEMPERATURE_OFFSET, 6);
}

Bytes endWirelessRecord(BitWriter& out, const RideSample& sample)
{
    // The sum gives up its top bit to the sign: 200 leaves 72, and a negative incline then makes
    // the byte 200.
    return out.put(sumOf(out.bytes(), BLOCK_SEED), 7).put(sample.incline < 0 ? 1 : 0, 1).bytes();
}

Bytes wirelessSampleRecord(const RideSample& sample)
{
    BitWriter out = beginWirelessRecord(sample);
    out.measure(sample.heartRate).measure(sample.cadence);
    out.measure(sample.speed * 10, 11).measure(sample.altitude + ALTITUDE_OFFSET, 13);
    return endWirelessRecord(out, sample);
}

Bytes wirelessPauseRecord(const RideSample& sample, const RidePause& pause)
{
    const QDate startDay = pause.start.date();
    const QTime startTime = pause.start.time();
    const QDate endDay = pause.end.date();
    const QTime endTime = pause.end.time();

    BitWriter out = beginWirelessRecord(sample, &pause);
    out.measure(sample.speed * 10, 11).put(pause.secondsBefore, 5).measure(sample.altitude + ALTITUDE_OFFSET, 13);
    out.put(startTime.minute(), 6).put(startDay.day(), 5).put(startDay.month(), 4).put(endDay.month(), 4);
    out.put(startTime.second(), 6).put(endDay.day(), 5).put(startTime.hour(), 5).put(startDay.year() - 2000, 7);
    out.put(endTime.hour(), 5).put(endTime.minute(), 6).put(endTime.second(), 6).put(endDay.year() - 2000, 7);
    // The first two rows fill six bytes and the next two hold 47 bits, so this skips the one bit
    // left over. Moving or widening a field shifts those after it.
    out.skipTo(15).measure(sample.heartRate).measure(sample.cadence);
    return endWirelessRecord(out, sample);
}

Bytes wirelessHeader(const Ride& ride, std::size_t address, const Bytes& records, std::int64_t serialNumber)
{
    constexpr double KILOCALORIES_PER_SECOND = 0.16;
    const RideSample& fastest = ride.highest(&RideSample::speed);
    const RideSample& summit = ride.highest(&RideSample::altitude);
    const RideSample& hardest = ride.highest(&RideSample::heartRate);
    const RideSample& briskest = ride.highest(&RideSample::cadence);

    // Summing rounded turns keeps the header in line with the records: two samples of 100 m are 96
    // turns, and 96 * 2105 / 1000 gives 202 m, not 200.
    double rotations = 0;
    for (const RideSample& sample : ride.samples)
        rotations += rotationsOver(sample.distance);

    BitWriter out;
    putIdentifier(out, ride, serialNumber);
    // The five record numbers from offset 23 on end exactly at 33, where `putRange` begins. Fields
    // mustn't grow past the next `skipTo`, which would cut them off.
    out.skipTo(17).put(hardest.record, 16).skipTo(23).put(briskest.record, 16).put(summit.record, 16);
    out.put(ride.highest(&RideSample::incline).record, 16).put(ride.lowest(&RideSample::incline).record, 16);
    out.put(fastest.record, 16);
    putRange(out, address, records);
    out.skipTo(42).put(WHEEL_MILLIMETRES, 12).skipTo(45);
    out.measure(rotations * WHEEL_MILLIMETRES / 1000, 24).measure(ride.seconds(), 24);
    out.measure(ride.average(&RideSample::speed) * 100, 16).measure(fastest.speed * 100, 16);
    out.measure(ride.lowest(&RideSample::temperature).temperature * 10, 16);
    out.measure(ride.highest(&RideSample::temperature).temperature, 16);
    out.measure(ride.gain(&RideSample::climb) * 10, 24).measure(summit.altitude + ALTITUDE_OFFSET, 16);
    out.skipTo(98).measure(ride.seconds() * KILOCALORIES_PER_SECOND, 24);
    out.measure(ride.average(&RideSample::heartRate)).measure(hardest.heartRate);
    out.skipTo(112).measure(ride.average(&RideSample::cadence)).measure(briskest.cadence);
    return out.checksum(BLOCK_SEED).bytes();
}

}  // namespace

RecordedLog recordGpsLog(const Ride& ride, std::size_t address, std::int64_t serialNumber)
{
    BitWriter records;
    for (const RideSample& sample : ride.samples) {
        // Pauses go before the sample they fall in, as their values count from the sample before.
        // A log so ends with a sample's checksum, the byte that `damageRecords` aims at.
        for (const RidePause& pause : sample.pauses)
            records.append(gpsPauseRecord(sample, pause));
        records.append(beginGpsRecord(sample).skipTo(26).checksum(BLOCK_SEED).bytes());
    }
    return {.header = gpsHeader(ride, address, records.bytes(), serialNumber), .records = records.bytes()};
}

RecordedLog recordWirelessLog(const Ride& ride, std::size_t address, std::int64_t serialNumber)
{
    BitWriter records;
    for (const RideSample& sample : ride.samples) {
        // A pause takes 18 bytes and a sample nine, so wireless records start at multiples of nine
        // from the log's first address.
        for (const RidePause& pause : sample.pauses)
            records.append(wirelessPauseRecord(sample, pause));
        records.append(wirelessSampleRecord(sample));
    }
    return {.header = wirelessHeader(ride, address, records.bytes(), serialNumber), .records = records.bytes()};
}

LogRange rangeOfLog(ByteSpan header)
{
    // The remainder keeps the low 26 bits of a stored address and drops the six above.
    constexpr std::size_t ADDRESS_SPACE = std::size_t{1} << 26U;
    return {.first = littleEndian(header.subspan(RANGE_OFFSET, 4)) % ADDRESS_SPACE,
            .last = littleEndian(header.subspan(RANGE_OFFSET + 4, 4)) % ADDRESS_SPACE};
}

}  // namespace kelvo::sim
