/*
 * Answers the host's frames from blocks held in memory: settings, totals, log headers and ride
 * records. Except for the two-byte delete, a frame is nine header bytes, optional data and a
 * checksum; `receive` checks length and checksum before `read` or `write` looks at the rest.
 * Settings and totals are kept sealed, that is, ended by a checksum and a four-byte trailer, and a
 * new block from the host must be sealed too. Rides are stored one behind the other, and the last
 * header tells where the next one goes.
 */
#include "sim/devices/WirelessComputer.h"

#include "sim/devices/Packing.h"

#include <algorithm>

namespace kelvo::sim {
namespace {

enum Command : std::uint8_t { WRITE = 238, READ = 239, DELETE = 240 };
enum Area : std::uint8_t { HEADERS = 3, RECORDS = 4, SETTINGS = 6, TOTALS = 7, LOG_COUNT = 15 };

constexpr int SEED = 1;
constexpr std::int64_t TRAILER = 999'999'999;
constexpr std::size_t FRAME_HEADER = 9;
constexpr std::size_t SETTINGS_SIZE = 39;
constexpr std::size_t TOTALS_SIZE = 69;
constexpr std::size_t LONGEST_PACKAGE = 4096;
constexpr std::size_t RECORDS_BEGIN = 0x10000;
constexpr std::size_t RECORDS_END = 0x100000;
constexpr int MOST_LOGS = 255;

// The checksum is added before the trailer and so doesn't cover it. The block passed in grows by
// these five bytes.
Bytes sealed(BitWriter& block)
{
    return block.checksum(SEED).put(TRAILER, 32).bytes();
}

/// A block whose bytes have been changed in place.
void reseal(Bytes& block)
{
    // One checksum byte and four trailer bytes end the block; in the 39 bytes of settings the
    // checksum is byte 34.
    const std::size_t checksum = block.size() - 5;
    block[checksum] = sumOf(ByteSpan(block).first(checksum), SEED);
}

bool isSealed(ByteSpan block)
{
    return endsWithChecksum(block.first(block.size() - 4), SEED) && littleEndian(block.last(4)) == TRAILER;
}

Bytes factorySettings()
{
    // Other methods rely on these positions: the age is byte 9, day, month and year are bytes 19
    // to 22, and the time is bytes 31 to 33.
    BitWriter out;
    // The first three bits are 0 and the next two are 3, which makes byte 0 equal to 24.
    out.put(0, 3).put(3, 2).skipTo(1).put(0x40);           // English, both sensors, metric units, beeper on
    out.put(2105, 16).put(0).put(2075, 16).put(0).put(0);  // both wheel sizes entered by hand
    out.put(38).put(7400, 16);                             // age, 74 kg
    out.putBytes({182, 127, 146, 60, 70, 80, 90});         // heart rates, intensity zones
    out.putBytes({18, 5}).put(2024, 16);
    // Altitudes are tenths of a metre counted from -1000 m: (420 + 1000) * 10 = 14200.
    out.put(14200, 16).put(10850, 16).put(14200, 16);  // homes at 420 m and 85 m, now at 420 m
    // Tenths counted from 900 hPa: (1013.2 - 900) * 10 = 1132.
    out.put(1132, 11).skipTo(31);                      // 1013.2 hPa
    return sealed(out.putBytes({9, 30, 0}));
}

/// Each line holds the first bike's value, then the second's.
Bytes factoryTotals()
{
    // The fields fill 64 bytes and the seal adds five, which gives the 69 that `write` demands.
    BitWriter out;
    out.put(6'432'100, 32).put(500, 16).put(1'287'400, 32).put(0, 16);  // distance
    out.put(918'000, 24).put(262'800, 24);                              // 255 h and 73 h
    out.put(524'300, 24).put(218'700, 24);                              // climb in decimetres
    out.put(523'900, 24).put(219'100, 24);                              // descent
    out.put(31'060, 16).put(24'930, 16);                                // up to 2106 m and 1493 m
    out.put(1'904'000, 32).put(0, 16).put(512'300, 32).put(0, 16);      // distance uphill
    out.put(1'877'500, 32).put(0, 16).put(498'800, 32).put(0, 16);      // distance downhill
    return sealed(out.put(84'600, 24).put(41'200, 24));                 // kilocalories
}

}  // namespace

// The serial number takes bytes 2 to 7 of the unit information, from where `addRide` reads it
// back.
WirelessComputer::WirelessComputer(std::int64_t serialNumber)
    : unitInformation(BitWriter().putBytes({0, 0}).put(serialNumber, 48).putBytes({3, 1}).checksum(SEED).bytes()),
      settings(factorySettings()),
      totals(factoryTotals())
{
}

std::optional<Bytes> WirelessComputer::receive(ByteSpan frame)
{
    // Handled first because two bytes without a checksum would fail the test below. With the
    // headers gone, the next ride is stored at the beginning again.
    if (sameBytes(frame, {DELETE, 2})) {
        headers.clear();
        memory.eraseFrom(0);
        return Bytes{DELETE, 0};
    }
    if (frame.size() <= FRAME_HEADER || !endsWithChecksum(frame, SEED))
        return std::nullopt;
    // A refused write falls through and, not being a read, gets no reply.
    if (frame[0] == WRITE && write(frame))
        return BitWriter().putBytes({WRITE, 0}).checksum(SEED).bytes();
    const std::optional<Bytes> data = frame[0] == READ ? read(frame) : std::nullopt;
    if (!data)
        return std::nullopt;
    // The reply opens with the request's first three bytes. For the log count it is 4 + 3 + 1 = 8
    // bytes long.
    return BitWriter().append(frame.first(3)).put(0).append(*data).checksum(SEED).bytes();
}

bool WirelessComputer::addRide(const RidePlan& plan)
{
    // `last` is the final byte in use, hence the 1.
    const std::size_t address = headers.empty() ? RECORDS_BEGIN : rangeOf(logCount() - 1).last + 1;
    const auto serialNumber = static_cast<std::int64_t>(littleEndian(ByteSpan(unitInformation).subspan(2, 6)));
    const RecordedLog log = recordWirelessLog(Ride(plan), address, serialNumber);
    // Checked before anything is stored, so a refused ride changes nothing. A log may fill the
    // memory right up to `RECORDS_END`.
    if (logCount() == MOST_LOGS || address + log.records.size() > RECORDS_END)
        return false;
    memory.write(address, log.records);
    headers.insert(headers.end(), log.header.begin(), log.header.end());
    return true;
}

int WirelessComputer::logCount() const
{
    return static_cast<int>(headers.size() / HEADER_SIZE);
}

LogRange WirelessComputer::rangeOf(int log) const
{
    return rangeOfLog(ByteSpan(headers).subspan(static_cast<std::size_t>(log) * HEADER_SIZE, HEADER_SIZE));
}

void WirelessComputer::damageHeader(int log)
{
    // Inverts the header's last byte; a second call restores it. `at` throws for a log beyond the
    // last one.
    headers.at(static_cast<std::size_t>(log + 1) * HEADER_SIZE - 1) ^= 0xFFU;
}

void WirelessComputer::personalise(int riderAge, std::uint32_t firstBikeMetres)
{
    settings.at(9) = static_cast<std::uint8_t>(riderAge);
    reseal(settings);
    for (std::size_t i = 0; i < 4; ++i)
        totals.at(i) = static_cast<std::uint8_t>(firstBikeMetres >> (8 * i));
    reseal(totals);
}

std::optional<Bytes> WirelessComputer::read(ByteSpan frame) const
{
    // A read carries no data, just the header and the checksum.
    if (frame.size() != FRAME_HEADER + 1)
        return std::nullopt;
    const std::uint8_t area = frame[2];
    const std::size_t start = littleEndian(frame.subspan(3, 3));
    const std::size_t length = littleEndian(frame.subspan(6, 3));
    const bool isWholeArea = frame[1] == 0 && start == 0 && length == 0;
    const bool isRange = frame[1] == 1 && length > 0;

    if (isWholeArea && area == SETTINGS)
        return settings;
    if (isWholeArea && area == TOTALS)
        return totals;
    if (isWholeArea && area == LOG_COUNT)
        return BitWriter().put(logCount(), 24).bytes();
    // Headers are handed out only all at once. Without any logs no length fits, so such a read
    // stays unanswered.
    if (isRange && area == HEADERS && start == 1 && length == headers.size())
        return headers;
    if (isRange && area == RECORDS && length <= LONGEST_PACKAGE)
        return memory.read(start, length);
    return std::nullopt;
}

bool WirelessComputer::write(ByteSpan frame)
{
    const ByteSpan block = frame.subspan(FRAME_HEADER, frame.size() - FRAME_HEADER - 1);
    const auto carries = [&](Area area, std::uint8_t size) {
        // The size is compared before `isSealed`, which cuts four bytes off the end and needs them
        // to be there.
        return sameBytes(frame.first(FRAME_HEADER), {WRITE, 0, area, 0, 0, 0, size, 0, 0}) && block.size() == size &&
               isSealed(block);
    };

    if (carries(SETTINGS, SETTINGS_SIZE)) {
        settings.assign(block.begin(), block.end());
        // The clock follows the settings block: whoever writes settings also sets the date and
        // time.
        const QDate day(static_cast<int>(littleEndian(block.subspan(21, 2))), block[20], block[19]);
        clockSetTo = QDateTime(day, QTime(block[31], block[32], block[33]));
        return true;
    }
    if (carries(TOTALS, TOTALS_SIZE)) {
        totals.assign(block.begin(), block.end());
        return true;
    }
    return false;
}

}  // namespace kelvo::sim
