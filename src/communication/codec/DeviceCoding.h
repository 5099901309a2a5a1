#pragma once

#include "communication/codec/BitField.h"
#include "platform/Bytes.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

/// The ways of storing a value that both device families share, to and from the model's internal units.
namespace kelvo::coding {

/// The checksum of a block in a unit's memory is the sum of the bytes before it plus this.
constexpr unsigned BLOCK_CHECKSUM_SEED = 1;

/// Whether the last byte is the checksum of those before it.
bool hasChecksum(ByteSpan block, unsigned seed = BLOCK_CHECKSUM_SEED);
/// Whether the block has that size and ends with its checksum.
bool isIntact(ByteSpan block, std::size_t size);

/// Settings and totals hold altitudes in decimetres above -1000 m.
constexpr int decodeAltitude(int stored)
{
    return (stored - 10'000) * 100;
}
std::int64_t encodeAltitude(double millimetres);

/// Logs hold altitudes in metres above -1000 m.
constexpr double decodeLogAltitude(int stored)
{
    return (stored - 1000) * 1000.0;
}
/// Logs hold temperatures in degrees above -10 °C.
constexpr double decodeTemperature(int stored)
{
    return stored - 10;
}
/// Air pressure is held in tenths of a hectopascal above 900.
constexpr double decodeAirPressure(int stored)
{
    return stored / 10.0 + 900;
}

/// Seconds to hundredths. The units count further than the model's 32 bits, where the result stops.
std::uint32_t decodeTotalTime(std::int64_t seconds);

/// The text at that position of a code table; null beyond its end.
QString decodeCode(std::span<const QString> codes, int index);
/// The text's position in a code table; 0 when it is not listed.
int encodeCode(std::span<const QString> codes, const QString& code);

/// The identifier of a log, from the leading bytes of its header.
QString logIdentifier(ByteSpan bytes);

/// Where the parts of a date and time lie in a block.
struct DateTimeFields
{
    int firstYear = 0;  ///< What the year field counts from.
    BitField year;
    BitField month;
    BitField day;
    BitField hour;
    BitField minute;
    BitField second;

    /// As a local time. Impossible parts roll over, so that a log with a damaged date can still be saved.
    QDateTime read(ByteSpan block) const;
    /// In the time zone that `instant` is given in.
    void write(Bytes& block, const QDateTime& instant) const;
};

/// The hundredths of a second between two local times in a record.
double decodeDuration(ByteSpan record, const DateTimeFields& start, const DateTimeFields& end);

}  // namespace kelvo::coding
