#pragma once

#include "platform/Bytes.h"

#include <cstddef>

namespace kelvo::sim {

/// Flash memory: whatever was never written reads 0xFF.
class DeviceMemory
{
public:
    Bytes read(std::size_t address, std::size_t length) const;
    void write(std::size_t address, ByteSpan bytes);
    /// Inverts one byte.
    void damage(std::size_t address);
    /// Erases everything from the address on.
    void eraseFrom(std::size_t address);

private:
    Bytes _bytes;
};

}  // namespace kelvo::sim
