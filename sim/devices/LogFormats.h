#pragma once

#include "platform/Bytes.h"
#include "sim/devices/Ride.h"

#include <cstddef>
#include <cstdint>

namespace kelvo::sim {

/// A ride as a computer stores it.
struct RecordedLog
{
    Bytes header;
    Bytes records;
};

/// Where a log's records lie, as its header says.
struct LogRange
{
    std::size_t first = 0;
    std::size_t last = 0;
};

/// `address` is where the records will lie; the serial number and the start time make up the log's identifier.
RecordedLog recordGpsLog(const Ride& ride, std::size_t address, std::int64_t serialNumber);
RecordedLog recordWirelessLog(const Ride& ride, std::size_t address, std::int64_t serialNumber);

/// Both families keep the range at the same place in their headers.
LogRange rangeOfLog(ByteSpan header);

}  // namespace kelvo::sim
