/*
 * Answers the protocol of the GPS computer from a byte image of its memory. A frame goes first to
 * an active bootloader, then to a running data transfer, and otherwise has to pass as a command by
 * length, checksum and rest. A write moves `_phase` from start through announcement, data, sum and
 * end; its blocks gather in `_incoming` until the closing frame commits them. Added rides fill the
 * same memory from both sides, records upwards and headers downwards.
 */
#include "sim/devices/GpsComputer.h"

#include "platform/Scheduler.h"
#include "sim/devices/Packing.h"

#include <algorithm>
#include <utility>

namespace kelvo::sim {
namespace {

enum Command : std::uint8_t {
    ANNOUNCE_WRITE = 82,
    COUNT_HEADERS = 84,
    READ = 86,
    START_UPDATE = 88,
    SET_CLOCK = 89,
};

constexpr int FRAME_SEED = 0;
constexpr int BLOCK_SEED = 1;
constexpr std::size_t LONG_FRAME = 12;
constexpr std::size_t DATA_BLOCK = 64;

constexpr std::size_t VERSION_ADDRESS = 1;
constexpr std::size_t SERIAL_ADDRESS = 5;
constexpr std::size_t FLAGS_ADDRESS = 16;
constexpr std::size_t DELETION_MARKER_ADDRESS = 112;
constexpr std::size_t AGPS_ADDRESS = 0x1000;
constexpr std::size_t AGPS_SIZE = 32760;
constexpr std::size_t RECORDS_BEGIN = 0x9000;
constexpr std::size_t HEADERS_END = 0x1FE000;
constexpr std::size_t HEADER_SIZE = 74;
constexpr int MOST_LOGS = 255;

constexpr unsigned SETTINGS_CHANGED = 16;
constexpr unsigned TOTALS_CHANGED = 32;
constexpr unsigned LOGS_DELETED = 4;

/// Five leading bytes (the command's complement and the length), the payload and a checksum.
SimulatedDevice::Answer replyTo(ByteSpan frame, const Bytes& payload)
{
    // The length counts the whole reply. With three logs, a header count gives 171, 8, 0, 0, 0, 3,
    // 0 and the sum 182.
    BitWriter out;
    out.put(255 - frame[0]).put(std::ssize(payload) + 6, 24).put(0).append(payload);
    return {.reply = out.checksum(FRAME_SEED).bytes()};
}

Bytes factorySettings()
{
    BitWriter out;
    out.put(14, 6).put(1, 1).put(0, 1);           // time zone, summer time, 24 hours
    out.put(0, 3).put(1, 1).put(0, 2).put(1, 2);  // English, automatic pause, km/h, contrast
    out.put(0, 3).put(1, 1).put(1, 1).skipTo(3);  // European units, beeper on
    // Altitudes are tenths of a metre above -1000 m: (420 + 1000) * 10 = 14200. The pressure
    // counts tenths from 900 hPa, hence 1132.
    out.put(14200, 16).put(1132, 16);             // 420 m, 1013.2 hPa
    out.put(14200, 16).put(10850, 16);            // homes at 420 m and 85 m
    return out.putBytes({24, 5, 18, 7, 30, 0}).checksum(BLOCK_SEED).bytes();
}

Bytes factoryTotals()
{
    BitWriter out;
    out.put(4'218'300, 32).put(250, 16).put(612'000, 32);  // 4218.30025 km in 170 h
    out.put(381'400, 24).put(382'150, 24);                 // 38,140 m down, 38,215 m up
    out.putBytes({24, 1, 6}).put(31'060, 16);              // since 6 January 2024, up to 2106 m
    return out.checksum(BLOCK_SEED).bytes();
}

}  // namespace

GpsComputer::GpsComputer(std::int64_t serialNumber)
{
    BitWriter image;
    image.putBytes({0xA0, 0x12}).skipTo(SERIAL_ADDRESS).put(serialNumber, 48);
    // Three zero flag bytes summed from seed 1 give 1, so the fourth byte is already their valid
    // checksum.
    image.skipTo(FLAGS_ADDRESS).putBytes({0, 0, 0, 1});
    image.skipTo(SETTINGS_ADDRESS).append(factorySettings());
    image.skipTo(TOTALS_ADDRESS).append(factoryTotals());
    memory.write(0, image.skipTo(IMAGE_SIZE).bytes());
}

SimulatedDevice::Answer GpsComputer::receive(ByteSpan frame)
{
    // This order matters: packages and data blocks are raw bytes that the frame check below could
    // refuse. A rest of 0 ms holds nothing back but still records the time.
    if (bootloader.isActive())
        return hasRested(0ms) ? runBootloader(frame) : refuse(frame);
    if (_phase == Phase::Data)
        return hasRested(BLOCK_REST) ? takeBlock(frame) : refuse(frame);
    const bool isFramed = frame.size() >= 8 && frame[1] == frame.size() && littleEndian(frame.subspan(2, 3)) == 0;
    if (!isFramed || !endsWithChecksum(frame, frame[0] == SET_CLOCK ? BLOCK_SEED : FRAME_SEED))
        return refuse(frame);
    const bool isRead = frame[0] == READ || frame[0] == COUNT_HEADERS;
    // Checked after the checksum, so that a garbled frame doesn't restart the waiting time.
    if (!hasRested(isRead ? READ_REST : 0ms))
        return refuse(frame);
    if (frame.size() == LONG_FRAME)
        return runCommand(frame);
    return frame[0] == START_UPDATE ? runBootloader(frame) : advanceTransfer(frame);
}

void GpsComputer::connectionClosed()
{
    _phase = Phase::Idle;
    bootloader.abandon();
}

bool GpsComputer::addRide(const RidePlan& plan)
{
    const std::size_t address = logCount == 0 ? RECORDS_BEGIN : rangeOf(0).last + 1;
    const auto serialNumber = static_cast<std::int64_t>(littleEndian(memory.read(SERIAL_ADDRESS, 6)));
    const RecordedLog log = recordGpsLog(Ride(plan), address, serialNumber);
    // Room for all 255 headers is kept free whatever the count: 255 * 74 = 18,870 bytes below
    // 0x1FE000. A ride refused here has changed neither memory nor count.
    if (logCount == MOST_LOGS || address + log.records.size() > HEADERS_END - MOST_LOGS * HEADER_SIZE)
        return false;
    // The count goes up before the header is written: with the old one, `headerAddress(0)` would
    // give the place of the previous newest header.
    ++logCount;
    memory.write(address, log.records);
    memory.write(headerAddress(0), log.header);
    return true;
}

std::size_t GpsComputer::headerAddress(int log) const
{
    // With two logs, log 0 lies 148 bytes below the end and log 1 lies 74 below it, so a new log
    // renumbers the others without moving them.
    return HEADERS_END - static_cast<std::size_t>(logCount - log) * HEADER_SIZE;
}

LogRange GpsComputer::rangeOf(int log) const
{
    return rangeOfLog(memory.read(headerAddress(log), HEADER_SIZE));
}

void GpsComputer::damageHeader(int log)
{
    memory.damage(headerAddress(log) + HEADER_SIZE - 1);
}

void GpsComputer::damageRecords(int log)
{
    memory.damage(rangeOf(log).last);
}

FirmwareVersion GpsComputer::firmwareVersion() const
{
    // The major number is the high half of the byte: 1.2 is 0x12, or 18, and 18 / 16 = 1, 18 % 16
    // = 2.
    const int digits = memory.read(VERSION_ADDRESS, 1).at(0);
    return {.majorNumber = digits / 16, .minorNumber = digits % 16};
}

void GpsComputer::setFirmwareVersion(FirmwareVersion version)
{
    memory.write(VERSION_ADDRESS, BitWriter().put(version.minorNumber, 4).put(version.majorNumber, 4).bytes());
}

SimulatedDevice::Answer GpsComputer::runCommand(ByteSpan frame)
{
    switch (frame[0]) {
    case READ:
        // The frame carries the length less one: 255, 3, 0 is 1023 and reads 1024 bytes.
        return replyTo(frame, memory.read(littleEndian(frame.subspan(5, 3)), littleEndian(frame.subspan(8, 3)) + 1));
    case COUNT_HEADERS:
        return replyTo(frame, {static_cast<std::uint8_t>(logCount), 0});
    case SET_CLOCK:
        return setClock(frame);
    case ANNOUNCE_WRITE:
        return announceWrite(frame);
    default:
        return refuse(frame);
    }
}

SimulatedDevice::Answer GpsComputer::runBootloader(ByteSpan frame)
{
    std::optional<Bytes> reply = bootloader.receive(frame);
    if (!reply)
        return refuse(frame);
    // A reply with the bootloader back at idle means that the last package has just arrived. If
    // the flashed bytes yield no version, the current one stays.
    if (!bootloader.isActive())
        setFirmwareVersion(versionOfFirmware(bootloader.flashed).value_or(firmwareVersion()));
    return {.reply = std::move(*reply)};
}

SimulatedDevice::Answer GpsComputer::setClock(ByteSpan frame)
{
    const QDate day(2000 + frame[5], frame[6], frame[7]);
    const QTime time(frame[8], frame[9], frame[10]);
    if (_phase != Phase::Started || !day.isValid() || !time.isValid())
        return refuse(frame);
    clockSetTo = QDateTime(day, time, Qt::UTC);
    return {};
}

SimulatedDevice::Answer GpsComputer::announceWrite(ByteSpan frame)
{
    const std::size_t length = littleEndian(frame.subspan(5, 3));
    const std::size_t address = littleEndian(frame.subspan(8, 3));
    // Length and address must match as a pair, since `commitWrite` later tells the two areas apart
    // by length alone.
    const bool isKnownArea = (address == 0 && length == IMAGE_SIZE) || (address == AGPS_ADDRESS && length == AGPS_SIZE);
    if (_phase != Phase::Started || !isKnownArea)
        return refuse(frame);
    _phase = Phase::Announced;
    _announcedLength = length;
    _incoming.clear();
    return replyTo(frame, {0, 0});
}

SimulatedDevice::Answer GpsComputer::advanceTransfer(ByteSpan frame)
{
    // Starts afresh from whatever phase gets here, dropping a transfer under way. During `Data`
    // the frame would go to `takeBlock` instead.
    if (sameBytes(frame, {87, 8, 0, 0, 0, 0, 1, 96})) {
        _phase = Phase::Started;
        return {};
    }
    if (_phase == Phase::Announced && sameBytes(frame, {83, 8, 0, 0, 0, 1, 2, 94})) {
        _phase = Phase::Data;
        return replyTo(frame, {0, 1, 2});
    }
    if (_phase == Phase::DataComplete && sameBytes(frame, {171, 8, 0, 0, 0, 1, 2, 182})) {
        _phase = Phase::Ended;
        return replyTo(frame, {sumOf(_incoming, FRAME_SEED), 1, 2});
    }
    if (_phase == Phase::Ended && sameBytes(frame, {87, 8, 0, 0, 0, 2, 1, 98})) {
        _phase = Phase::Idle;
        return commitWrite() ? Answer{} : refuse(_incoming);
    }
    return refuse(frame);
}

SimulatedDevice::Answer GpsComputer::takeBlock(ByteSpan block)
{
    // Blocks are full except for a remainder: 1024 bytes are 16 blocks of 64, while 32,760 are 511
    // blocks and one of 56. Another size ends the transfer.
    if (block.size() != std::min(DATA_BLOCK, _announcedLength - _incoming.size())) {
        _phase = Phase::Idle;
        return refuse(block);
    }
    _incoming.insert(_incoming.end(), block.begin(), block.end());
    if (_incoming.size() == _announcedLength)
        _phase = Phase::DataComplete;
    return {};
}

bool GpsComputer::commitWrite()
{
    if (_announcedLength == AGPS_SIZE) {
        agpsData = _incoming;
        return true;
    }
    const ByteSpan image = _incoming;
    if (!isAcceptable(image))
        return false;
    memory.write(0, image);
    writtenImages.push_back(_incoming);
    // Deleting the logs takes both the flag and the marker. With the count at zero, the next ride
    // starts at `RECORDS_BEGIN` again.
    if ((image[FLAGS_ADDRESS + 1] & LOGS_DELETED) != 0 &&
        sameBytes(image.subspan(DELETION_MARKER_ADDRESS, 3), {0, 0, 1})) {
        memory.eraseFrom(IMAGE_SIZE);
        logCount = 0;
    }
    return true;
}

bool GpsComputer::hasRested(std::chrono::milliseconds rest)
{
    // A frame that comes too early leaves the time as it was, so the wait counts from the last one
    // taken. A gap of exactly `rest` is enough.
    const std::chrono::microseconds now = scheduler().elapsed();
    if (_lastFrameTime && now - *_lastFrameTime < rest)
        return false;
    _lastFrameTime = now;
    return true;
}

bool GpsComputer::isAcceptable(ByteSpan image) const
{
    // The first 16 bytes, with version and serial number, must equal the memory's, so a write
    // can't change them. Settings and totals are checked if their flag is set, the flags
    // themselves in any case.
    const unsigned changes = image[FLAGS_ADDRESS];
    return std::ranges::equal(image.first(FLAGS_ADDRESS), memory.read(0, FLAGS_ADDRESS)) &&
           endsWithChecksum(image.subspan(FLAGS_ADDRESS, 4), BLOCK_SEED) &&
           ((changes & SETTINGS_CHANGED) == 0 || endsWithChecksum(image.subspan(SETTINGS_ADDRESS, 18), BLOCK_SEED)) &&
           ((changes & TOTALS_CHANGED) == 0 || endsWithChecksum(image.subspan(TOTALS_ADDRESS, 22), BLOCK_SEED));
}

}  // namespace kelvo::sim
