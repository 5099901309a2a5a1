#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

/// How the simulated devices lay out their bytes. They use nothing of the app's codecs on purpose: a mistake that both
/// sides shared would go unnoticed.
namespace kelvo::sim {

/// Builds a block field by field, lowest bit first.
class BitWriter
{
public:
    /// Appends the low `width` bits of the value.
    BitWriter& put(std::int64_t value, int width = 8);
    /// Appends a measured value, rounded and held within what the field can show.
    BitWriter& measure(double value, int width = 8);
    /// Appends each value as one byte.
    BitWriter& putBytes(std::initializer_list<std::int64_t> values);
    BitWriter& append(ByteSpan bytes);
    /// Appends zeros up to the byte offset.
    BitWriter& skipTo(std::size_t offset);
    /// Appends the sum of all bytes so far and the seed.
    BitWriter& checksum(int seed);

    const Bytes& bytes() const { return _bytes; }

private:
    Bytes _bytes;
    std::size_t _bitCount = 0;
};

std::uint8_t sumOf(ByteSpan bytes, int seed);
bool endsWithChecksum(ByteSpan block, int seed);
std::size_t littleEndian(ByteSpan bytes);
bool sameBytes(ByteSpan bytes, std::initializer_list<std::uint8_t> expected);

}  // namespace kelvo::sim
