/*
 * Packs values of arbitrary bit width into bytes, and sums, reads and compares bytes for the code
 * that checks them. `BitWriter` tracks bits apart from bytes: after a partly filled byte,
 * `append`, `skipTo` and `checksum` go on at a whole one.
 */
#include "sim/devices/Packing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kelvo::sim {

// The lowest bit goes first and bits above `width` are dropped: 5 in three bits, then 1 in two,
// make 13.
BitWriter& BitWriter::put(std::int64_t value, int width)
{
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < width; ++i, ++_bitCount, bits >>= 1U) {
        if (_bitCount % 8 == 0)
            _bytes.push_back(0);
        _bytes.back() |= static_cast<std::uint8_t>((bits & 1U) << (_bitCount % 8));
    }
    return *this;
}

// Clamps instead of wrapping: in six bits, 80 becomes 63 and -3 becomes 0.
BitWriter& BitWriter::measure(double value, int width)
{
    return put(std::llround(std::clamp(value, 0.0, std::exp2(width) - 1)), width);
}

BitWriter& BitWriter::putBytes(std::initializer_list<std::int64_t> values)
{
    for (const std::int64_t value : values)
        put(value);
    return *this;
}

BitWriter& BitWriter::append(ByteSpan bytes)
{
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return skipTo(_bytes.size());
}

// An offset past the end adds zeros, one before it cuts bytes off.
BitWriter& BitWriter::skipTo(std::size_t offset)
{
    _bytes.resize(offset);
    _bitCount = offset * 8;
    return *this;
}

BitWriter& BitWriter::checksum(int seed)
{
    return skipTo(_bytes.size()).put(sumOf(_bytes, seed));
}

// Keeps the low eight bits: 200 and 100 with seed 1 make 301, thus 45.
std::uint8_t sumOf(ByteSpan bytes, int seed)
{
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), static_cast<unsigned>(seed)));
}

bool endsWithChecksum(ByteSpan block, int seed)
{
    return !block.empty() && block.back() == sumOf(block.first(block.size() - 1), seed);
}

std::size_t littleEndian(ByteSpan bytes)
{
    return std::accumulate(bytes.rbegin(), bytes.rend(), std::size_t{0},
                           [](std::size_t value, std::uint8_t byte) { return value * 256 + byte; });
}

bool sameBytes(ByteSpan bytes, std::initializer_list<std::uint8_t> expected)
{
    return std::ranges::equal(bytes, expected);
}

}  // namespace kelvo::sim
