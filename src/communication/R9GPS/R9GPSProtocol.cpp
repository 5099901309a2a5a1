/*
 * Builds the frames for reads and for setting the clock, and strips checked replies down to their
 * data.
 */
#include "communication/R9GPS/R9GPSProtocol.h"

#include "communication/ChecksumUtil.h"
#include "communication/CommandText.h"
#include "communication/R9GPS/R9GPSDecoder.h"

namespace kelvo::r9gps {

// The count goes out low byte first: `CMD_GET_COMPLETE_EEPROM` asks for 255 3 0, which is 1023, to
// get 1024 bytes.
QString readCommand(const QString& prefix, std::uint32_t address, std::uint32_t count)
{
    Bytes frame = generateNativeProzessBuffer(prefix);
    appendField(frame, address);
    appendField(frame, count);
    return commandText(ChecksumUtil::addCommandChecksumm(frame));
}

// The length test comes first, as a shorter reply would make the size below wrap around. An
// 80-byte reply yields 80 - 5 - 1 = 74 bytes, as a view into `reply`.
std::optional<ByteSpan> checkedData(ByteSpan reply)
{
    if (reply.size() < LENGTH_PAYLOAD + LENGTH_CHECKSUM || !R9GPSDecoder::isValidChecksum(reply, 0))
        return std::nullopt;
    return reply.subspan(LENGTH_PAYLOAD, reply.size() - LENGTH_PAYLOAD - LENGTH_CHECKSUM);
}

// Years count from 2000, so 2024 goes out as 24.
Bytes clockFrame(const QDateTime& now)
{
    const QDate date = now.toUTC().date();
    const QTime time = now.toUTC().time();
    Bytes frame{89, 12, 0, 0, 0};
    for (const int value : {date.year() - 2000, date.month(), date.day(), time.hour(), time.minute(), time.second()})
        frame.push_back(static_cast<std::uint8_t>(value));
    // The only frame whose checksum has the seed of the memory blocks.
    ChecksumUtil::addCommandChecksumm(frame, 1);
    return frame;
}

}  // namespace kelvo::r9gps
