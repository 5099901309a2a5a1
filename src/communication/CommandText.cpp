/*
 * Converts between frames and their decimal command texts, and appends 24-bit fields to frames.
 */
#include "communication/CommandText.h"

#include <QStringList>

namespace kelvo {

QString commandText(ByteSpan frame)
{
    QStringList values;
    for (const std::uint8_t byte : frame) {
        values << QString::number(byte);
    }
    return values.join(u' ');
}

Bytes generateNativeProzessBuffer(const QString& text, ByteSpan extraBytes)
{
    Bytes frame;
    for (const QString& value : text.split(u' ', Qt::SkipEmptyParts)) {
        // A word that isn't a number becomes 0, and 300 becomes 44.
        frame.push_back(static_cast<std::uint8_t>(value.toInt()));
    }
    frame.insert(frame.end(), extraBytes.begin(), extraBytes.end());
    return frame;
}

// Lowest byte first: 0x012345 is appended as 45 23 01. Bits above the 24th are dropped.
void appendField(Bytes& frame, std::uint32_t value)
{
    for (const unsigned shift : {0U, 8U, 16U}) {
        frame.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

}  // namespace kelvo
