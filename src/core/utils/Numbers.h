#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace kelvo {

/// Cuts the fraction off. Unlike a cast it is defined for every value: NaN gives 0, and overflow the nearest bound.
template <std::integral T>
constexpr T toInteger(double value)
{
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<T>(value);
    return value < 0 ? Limits::min() : T{0};
}

/// Cuts the fraction off and keeps the low bits of the two's complement. NaN and the infinities give 0.
template <std::integral T>
    requires(sizeof(T) <= sizeof(std::int32_t))
T wrapToInteger(double value)
{
    constexpr double MODULUS = 0x1p32;
    return static_cast<T>(toInteger<std::int64_t>(std::abs(value) < MODULUS ? value : std::fmod(value, MODULUS)));
}

/// The nearest whole number; a half goes towards positive infinity, so -2.5 gives -2.
inline double roundHalfUp(double value)
{
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

template <std::integral T>
T roundToInteger(double value)
{
    return toInteger<T>(roundHalfUp(value));
}

}  // namespace kelvo
