#pragma once

#include "platform/Bytes.h"
#include "platform/Text.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

/// The frames of the GPS computer, and the shape of its replies.
namespace kelvo::r9gps {

inline const QString CMD_GET_COMPLETE_EEPROM = u"86 12 0 0 0 0 0 0 255 3 0 100"_s;
inline const QString CMD_GET_LOG_HEADER_DATA_PREFIX = u"86 12 0 0 0"_s;
inline const QString CMD_GET_LOG_DATA_PREFIX = CMD_GET_LOG_HEADER_DATA_PREFIX;
inline const QString CMD_GET_LOG_HEADER_COUNT = u"84 12 0 0 0 0 0 0 0 0 0 96"_s;
inline const QString CMD_SEND_EEPROM = u"82 12 0 0 0 0 4 0 0 0 0 98"_s;
inline const QString CMD_SEND_AGPS = u"82 12 0 0 0 248 127 0 0 16 0 229"_s;
inline const QString CMD_TRANSFER_STARTED = u"87 8 0 0 0 0 1 96"_s;
inline const QString CMD_SEND_START = u"83 8 0 0 0 1 2 94"_s;
inline const QString CMD_SEND_END = u"171 8 0 0 0 1 2 182"_s;
inline const QString CMD_TRANSFER_SUCCESS = u"87 8 0 0 0 2 1 98"_s;

constexpr std::size_t BYTES_TO_RECEIVE_GET_LOG_HEADER_COUNT = 8;
constexpr std::size_t BYTES_TO_RECEIVE_SEND_STEP_1 = 8;
constexpr std::size_t BYTES_TO_RECEIVE_SEND_START = 9;
constexpr std::size_t BYTES_TO_RECEIVE_SEND_END = 9;

/// The bytes before and after the data of a reply.
constexpr std::size_t LENGTH_PAYLOAD = 5;
constexpr std::size_t LENGTH_CHECKSUM = 1;

constexpr std::size_t LENGTH_SEND_BLOCK = 64;
constexpr std::size_t LENGTH_AGPS_UPLOAD = 32760;
constexpr std::uint32_t LENGTH_LOG_HEADER = 74;
/// The last address of the memory for logs. The headers lie side by side up to it.
constexpr std::uint32_t LOG_HEADER_END = 0x1FDFFF;

/// The command text of a read. The unit answers with one byte more than `count`.
QString readCommand(const QString& prefix, std::uint32_t address, std::uint32_t count);

constexpr std::size_t readReplyLength(std::uint32_t count)
{
    return LENGTH_PAYLOAD + count + 1 + LENGTH_CHECKSUM;
}

/// The data of a reply, or nothing when the reply fails its checksum.
std::optional<ByteSpan> checkedData(ByteSpan reply);

/// Sets the unit's clock, which runs in UTC.
Bytes clockFrame(const QDateTime& now);

}  // namespace kelvo::r9gps
