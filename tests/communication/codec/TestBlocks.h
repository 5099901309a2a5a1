#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <utility>

namespace kelvo {

/// Bytes to lay into a block, each run at its offset.
using ByteRuns = std::initializer_list<std::pair<std::size_t, Bytes>>;

/// A block of a unit's memory: zeros but for the runs, with its checksum as the last byte.
inline Bytes memoryBlock(std::size_t size, ByteRuns runs = {})
{
    Bytes block(size - 1);
    for (const auto& run : runs) {
        std::size_t offset = run.first;
        for (const std::uint8_t byte : run.second)
            block.at(offset++) = byte;
    }
    block.push_back(static_cast<std::uint8_t>(std::accumulate(block.begin(), block.end(), 1)));
    return block;
}

inline Bytes joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes damaged(Bytes block, std::size_t offset)
{
    block.at(offset) ^= 0x10;
    return block;
}

inline Bytes cutShort(Bytes block)
{
    block.pop_back();
    return block;
}

}  // namespace kelvo
