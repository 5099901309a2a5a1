/*
 * Builds the commands and frames for the wireless computer, and works out how long a reply to a
 * read is and which part of it is data.
 */
#include "communication/R41WLX/R41WLXProtocol.h"

#include "communication/ChecksumUtil.h"
#include "communication/CommandText.h"

namespace kelvo::r41wlx {
namespace {

constexpr unsigned FRAME_CHECKSUM_SEED = 1;
constexpr std::size_t LEADING_BYTES = 4;
constexpr std::size_t TRAILING_BYTES = 1;

QString readCommand(const QString& beginning, Bytes fields)
{
    // Builds the whole frame only for its last byte, the checksum, so a read command is summed up
    // just as a write is.
    fields.push_back(writeFrame(beginning, fields).back());
    return beginning + u' ' + commandText(fields);
}

}  // namespace

QString headersCommand(std::uint32_t length)
{
    Bytes fields;
    appendField(fields, length);
    return readCommand(GET_PAGE_HEADER_VM4471_COMMAND, fields);
}

QString packageCommand(std::uint32_t address, std::uint32_t length)
{
    Bytes fields;
    appendField(fields, address);
    appendField(fields, length);
    return readCommand(GET_LOG_DATA_VM4471_COMMAND, fields);
}

Bytes writeFrame(const QString& command, ByteSpan block)
{
    Bytes frame = generateNativeProzessBuffer(command, block);
    ChecksumUtil::addCommandChecksumm(frame, FRAME_CHECKSUM_SEED);
    return frame;
}

std::size_t readReplyLength(std::uint32_t length)
{
    return LEADING_BYTES + length + TRAILING_BYTES;
}

ByteSpan dataOf(ByteSpan reply)
{
    // Without this a reply of 3 bytes would wrap the unsigned length below. The result is a view
    // into the reply: copy it to keep it longer.
    if (reply.size() < LEADING_BYTES + TRAILING_BYTES)
        return {};
    return reply.subspan(LEADING_BYTES, reply.size() - LEADING_BYTES - TRAILING_BYTES);
}

}  // namespace kelvo::r41wlx
