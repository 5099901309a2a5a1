/*
 * Runs zlib's CRC-32 over the whole span; an empty one gives 0.
 */
#include "file/gzip/CRC32Generator.h"

#include <zlib.h>

namespace kelvo {

std::uint32_t CRC32Generator::generateCRC32(ByteSpan bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

}  // namespace kelvo
