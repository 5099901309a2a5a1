#pragma once

#include "platform/Bytes.h"
#include "sim/devices/DeviceMemory.h"
#include "sim/devices/LogFormats.h"
#include "sim/devices/Ride.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kelvo::sim {

/// The wireless computer, which is reached through a `DockingStation`. A new one has metric settings, a season's
/// totals for two bikes and no logs. Log 0 is the one added first, here and in the app's list.
class WirelessComputer
{
public:
    static constexpr std::int64_t DEFAULT_SERIAL_NUMBER = 4'100'567'890;
    static constexpr std::size_t HEADER_SIZE = 115;

    explicit WirelessComputer(std::int64_t serialNumber = DEFAULT_SERIAL_NUMBER);

    /// The reply to a read, write or delete frame, or nothing when the frame is malformed.
    std::optional<Bytes> receive(ByteSpan frame);

    /// False when the ride doesn't fit: the memory takes 255 logs and some 109,000 samples.
    bool addRide(const RidePlan& plan);
    int logCount() const;
    LogRange rangeOf(int log) const;
    /// Makes the header's checksum fail.
    void damageHeader(int log);
    /// Makes it another rider's: the settings hold that age, the totals that many whole metres on the first bike.
    void personalise(int riderAge, std::uint32_t firstBikeMetres);

    /// The blocks as they go over the wire: 11, 39 and 69 bytes, and 115 for each log.
    Bytes unitInformation;
    Bytes settings;
    Bytes totals;
    Bytes headers;
    /// The logs' records.
    DeviceMemory memory;
    /// The local time that the last settings write set.
    std::optional<QDateTime> clockSetTo;

private:
    std::optional<Bytes> read(ByteSpan frame) const;
    bool write(ByteSpan frame);
};

}  // namespace kelvo::sim
