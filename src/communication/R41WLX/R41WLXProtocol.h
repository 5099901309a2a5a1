#pragma once

#include "platform/Bytes.h"
#include "platform/Text.h"

#include <QString>

#include <cstddef>
#include <cstdint>

/// The frames that the docking station passes on to the wireless computer, and the shape of the replies.
namespace kelvo::r41wlx {

inline const QString GET_SETTINGS_COMMAND = u"239 00 06 00 00 00 00 00 00 246"_s;
inline const QString GET_TOTAL_DATA_COMMAND = u"239 00 07 00 00 00 00 00 00 247"_s;
inline const QString GET_NUMBER_OF_LOGS_COMMAND = u"239 00 15 00 00 00 00 00 00 255"_s;
inline const QString DELETE_LOGS_COMMAND = u"240 02"_s;

/// These four are only the beginnings of their frames.
inline const QString GET_PAGE_HEADER_VM4471_COMMAND = u"239 01 03 01 00 00"_s;
inline const QString GET_LOG_DATA_VM4471_COMMAND = u"239 1 4"_s;
inline const QString SEND_SETTINGS_DATA_VM4471_COMMAND = u"238 00 06 00 00 00 39 00 00"_s;
inline const QString SEND_BC_TOTALS_VM4471_COMMAND = u"238 00 07 00 00 00 69 00 00"_s;

constexpr std::size_t GET_SETTINGS_BYTES_TO_RECEIVE = 44;
constexpr std::size_t GET_TOTAL_DATA_BYTES_TO_RECEIVE = 74;
constexpr std::size_t GET_NUMBER_OF_LOGS_BYTES_TO_RECEIVE = 8;
constexpr std::size_t SEND_SETTINGS_DATA_VM4471_BYTES_TO_RECEIVE = 3;
constexpr std::size_t SEND_BC_TOTALS_BYTES_TO_RECEIVE = 3;
constexpr std::size_t DELETE_LOGS_BYTES_TO_RECEIVE = 2;
/// For each header.
constexpr std::uint32_t GET_PAGE_HEADER_VM4471_COMMAND_BYTES_TO_RECEIVE = 115;

/// A log is read in packages of this many bytes.
constexpr std::uint32_t PACKAGE_SIZE = 4096;
/// A frame has 24 bits for an address.
constexpr std::uint32_t ADDRESS_SPACE = 1U << 24U;

/// The command texts of the two reads that vary.
QString headersCommand(std::uint32_t length);
QString packageCommand(std::uint32_t address, std::uint32_t length);

Bytes writeFrame(const QString& command, ByteSpan block);

std::size_t readReplyLength(std::uint32_t length);
/// What lies between the leading bytes and the trailing byte of a read's reply.
ByteSpan dataOf(ByteSpan reply);

}  // namespace kelvo::r41wlx
