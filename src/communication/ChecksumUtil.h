#pragma once

#include "platform/Bytes.h"

#include <numeric>

namespace kelvo {

/// The 8-bit additive checksum of the devices' frames and memory blocks.
class ChecksumUtil
{
public:
    /// The sum of the seed and all bytes, modulo 256.
    static constexpr std::uint8_t calculateCrcValue(ByteSpan bytes, unsigned seed = 0)
    {
        return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), seed));
    }

    /// Appends the checksum of what the bytes hold so far.
    static Bytes& addCommandChecksumm(Bytes& bytes, unsigned seed = 0)
    {
        bytes.push_back(calculateCrcValue(bytes, seed));
        return bytes;
    }
};

}  // namespace kelvo
