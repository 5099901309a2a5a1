/*
 * Converts between Qt's byte arrays and the standard containers. `asByteSpan` only borrows the
 * data, while the other two conversions copy it.
 */
#pragma once

#include <QByteArray>

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace kelvo {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// A view that is valid while `data` lives unchanged.
inline ByteSpan asByteSpan(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

inline Bytes toBytes(const QByteArray& data)
{
    const ByteSpan view = asByteSpan(data);
    return {view.begin(), view.end()};
}

inline QByteArray toQByteArray(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Appends `sizeof(T)` bytes, lowest first, whatever the machine's own byte order: a 16-bit 0x1234
// adds 0x34, then 0x12.
template <std::unsigned_integral T>
void appendLittleEndian(Bytes& bytes, T value)
{
    for (std::size_t index = 0; index < sizeof(T); ++index)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

}  // namespace kelvo
