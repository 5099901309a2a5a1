#pragma once

#include "platform/Bytes.h"
#include "sim/devices/DeviceMemory.h"
#include "sim/devices/GpsBootloader.h"
#include "sim/devices/LogFormats.h"
#include "sim/devices/Ride.h"
#include "sim/devices/SampleFirmware.h"
#include "sim/devices/SimulatedDevice.h"

#include <QDateTime>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvo::sim {

/// The GPS computer. A new one has firmware 1.2, metric settings, a season's totals and no logs.
///
/// A write takes effect with the frame that declares the transfer a success, so an interrupted one changes nothing.
/// The headers grow downwards in memory: log 0 is the one added last, here and in the app's list.
///
/// The computer has no flow control and is paced by time, on the scheduler's clock: a read that comes less than
/// `READ_REST` after the frame before it, or a data block less than `BLOCK_REST` after it, is lost without a reply.
class GpsComputer : public SimulatedDevice
{
public:
    static constexpr int PRODUCT_ID = 0x2001;
    static constexpr std::int64_t DEFAULT_SERIAL_NUMBER = 2'104'001'234;
    static constexpr std::size_t IMAGE_SIZE = 1024;
    static constexpr std::size_t SETTINGS_ADDRESS = 32;
    static constexpr std::size_t TOTALS_ADDRESS = 64;
    static constexpr std::chrono::milliseconds READ_REST{1000};
    static constexpr std::chrono::milliseconds BLOCK_REST{50};

    explicit GpsComputer(std::int64_t serialNumber = DEFAULT_SERIAL_NUMBER);

    int productId() const override { return PRODUCT_ID; }
    Answer receive(ByteSpan frame) override;
    void connectionClosed() override;
    void powerOff() override { connectionClosed(); }

    /// False when the ride doesn't fit: the memory takes 255 logs and some 75,000 samples.
    bool addRide(const RidePlan& plan);
    std::size_t headerAddress(int log) const;
    LogRange rangeOf(int log) const;
    /// Both make a checksum fail: the header's, and that of the log's last record.
    void damageHeader(int log);
    void damageRecords(int log);

    FirmwareVersion firmwareVersion() const;
    void setFirmwareVersion(FirmwareVersion version);

    DeviceMemory memory;
    int logCount = 0;
    /// Every memory image that was written and accepted, in order.
    std::vector<Bytes> writtenImages;
    /// The satellite-assistance data of the last completed transfer.
    Bytes agpsData;
    /// What the last clock frame set, in UTC.
    std::optional<QDateTime> clockSetTo;
    GpsBootloader bootloader;

private:
    enum class Phase { Idle, Started, Announced, Data, DataComplete, Ended };

    Answer runCommand(ByteSpan frame);
    Answer runBootloader(ByteSpan frame);
    Answer setClock(ByteSpan frame);
    Answer announceWrite(ByteSpan frame);
    Answer advanceTransfer(ByteSpan frame);
    Answer takeBlock(ByteSpan block);
    bool commitWrite();
    bool isAcceptable(ByteSpan image) const;
    /// Whether the rest since the last frame that the computer took is over; if so, the frame counts as taken now.
    bool hasRested(std::chrono::milliseconds rest);

    Phase _phase = Phase::Idle;
    std::optional<std::chrono::microseconds> _lastFrameTime;
    std::size_t _announcedLength = 0;
    Bytes _incoming;
};

}  // namespace kelvo::sim
