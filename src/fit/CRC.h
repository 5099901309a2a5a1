#pragma once

#include <array>
#include <cstdint>

namespace kelvo::fit {

/// The CRC-16 that guards the header and the whole of a FIT file.
class CRC
{
public:
    /// Feeds one byte into a run, which starts at 0.
    static constexpr std::uint16_t get16(std::uint16_t crc, std::uint8_t byte)
    {
        return feedNibble(feedNibble(crc, byte), byte >> 4U);
    }

private:
    static constexpr std::array<std::uint16_t, 16> TABLE = [] {
        constexpr unsigned POLYNOMIAL = 0xA001;
        std::array<std::uint16_t, 16> table{};
        for (unsigned nibble = 0; nibble < table.size(); ++nibble) {
            unsigned entry = nibble;
            for (int step = 0; step < 4; ++step)
                entry = (entry >> 1U) ^ ((entry & 1U) != 0 ? POLYNOMIAL : 0);
            table[nibble] = static_cast<std::uint16_t>(entry);
        }
        return table;
    }();

    static constexpr std::uint16_t feedNibble(unsigned crc, unsigned nibble)
    {
        return static_cast<std::uint16_t>((crc >> 4U) ^ TABLE[crc & 0xFU] ^ TABLE[nibble & 0xFU]);
    }
};

}  // namespace kelvo::fit
