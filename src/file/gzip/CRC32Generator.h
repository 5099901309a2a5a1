#pragma once

#include "platform/Bytes.h"

#include <cstdint>

namespace kelvo {

/// The CRC-32 of a gzip member's trailer.
class CRC32Generator
{
public:
    static std::uint32_t generateCRC32(ByteSpan bytes);
};

}  // namespace kelvo
