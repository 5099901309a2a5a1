#pragma once

#include <cstdint>

namespace kelvo::fit {

/// Numbers of the profile's manufacturer table. The manufacturer fields take plain numbers, so the entries that have
/// no name here (the table runs from 1 to 70, without 41 and 68) are passed by number.
struct Manufacturer
{
    static constexpr std::int32_t GARMIN = 1;
    static constexpr std::int32_t DYNASTREAM_OEM = 13;
    static constexpr std::int32_t DYNASTREAM = 15;
    static constexpr std::int32_t _4IIIIS = 51;
    static constexpr std::int32_t DEVELOPMENT = 255;
    static constexpr std::int32_t KELVO = 287;
    static constexpr std::int32_t ACTIGRAPHCORP = 5759;
    static constexpr std::int32_t INVALID = 65535;
};

}  // namespace kelvo::fit
