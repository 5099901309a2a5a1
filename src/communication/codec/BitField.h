#pragma once

#include "platform/Bytes.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace kelvo {

/// Where an unsigned number lies in a block of a unit's memory. It starts at `bit` of `byte` and runs on, lowest bits
/// first, into the bytes that follow. The codec checks a block's length before it uses any field on it.
struct BitField
{
    std::size_t byte = 0;
    unsigned bit = 0;
    unsigned width = 8;  ///< At most 56.

    template <typename T = int>
    T read(ByteSpan block) const
    {
        Q_ASSERT(byte + byteCount() <= block.size());
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < byteCount(); ++i)
            bits |= std::uint64_t{block[byte + i]} << (8 * i);
        return static_cast<T>((bits >> bit) & mask());
    }

    bool isSet(ByteSpan block) const { return read<bool>(block); }

    /// Stores the value's low bits and leaves the neighbouring fields alone.
    void write(Bytes& block, std::int64_t value) const
    {
        Q_ASSERT(byte + byteCount() <= block.size());
        const std::uint64_t kept = ~(mask() << bit);
        const std::uint64_t bits = (static_cast<std::uint64_t>(value) & mask()) << bit;
        for (std::size_t i = 0; i < byteCount(); ++i)
            block[byte + i] = static_cast<std::uint8_t>((block[byte + i] & (kept >> (8 * i))) | (bits >> (8 * i)));
    }

    void set(Bytes& block, bool on) const { write(block, on ? 1 : 0); }

    constexpr std::int64_t maximum() const { return static_cast<std::int64_t>(mask()); }
    constexpr std::uint64_t mask() const { return (std::uint64_t{1} << width) - 1; }
    constexpr std::size_t byteCount() const { return (bit + width + 7) / 8; }
};

}  // namespace kelvo
