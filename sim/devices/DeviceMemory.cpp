/*
 * Keeps the memory in a buffer that grows only when a write goes past its end, and treats what
 * lies behind it as erased. Reading there gives 0xFF without growing the buffer.
 */
#include "sim/devices/DeviceMemory.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace kelvo::sim {
namespace {

constexpr std::uint8_t ERASED = 0xFF;

}  // namespace

Bytes DeviceMemory::read(std::size_t address, std::size_t length) const
{
    Bytes result(length, ERASED);
    if (address < _bytes.size())
        std::ranges::copy(ByteSpan(_bytes).subspan(address, std::min(length, _bytes.size() - address)), result.begin());
    return result;
}

void DeviceMemory::write(std::size_t address, ByteSpan bytes)
{
    // Never shrinks, so bytes behind the written ones survive. Writing 2 bytes at address 10 into
    // a buffer of 4 makes it 12 long, with 0xFF at 4 to 9.
    _bytes.resize(std::max(_bytes.size(), address + bytes.size()), ERASED);
    std::ranges::copy(bytes, std::span(_bytes).subspan(address).begin());
}

void DeviceMemory::damage(std::size_t address)
{
    Bytes byte = read(address, 1);
    byte.at(0) ^= 0xFFU;
    write(address, byte);
}

void DeviceMemory::eraseFrom(std::size_t address)
{
    _bytes.resize(std::min(_bytes.size(), address));
}

}  // namespace kelvo::sim
