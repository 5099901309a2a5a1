/*
 * Brightens and darkens 0xRRGGBB colours by splitting them into channels, applying one function to
 * each as a double, then rounding and packing the results again.
 */
#include "frontend/theme/Colors.h"

#include "core/utils/Numbers.h"

#include <algorithm>
#include <cmath>

namespace kelvo {
namespace {

constexpr double FULL = 255;

double fractionOf(double percent)
{
    // NaN is tested first because std::clamp would let it through. A percent of 150 counts as 100
    // and gives 1.
    return std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0) / 100;
}

std::uint32_t toChannel(double value)
{
    return toInteger<std::uint32_t>(std::round(value));
}

// Whatever the top byte of the colour holds is dropped, since hexToRgb keeps three channels only.
template <typename Function>
std::uint32_t mapChannels(std::uint32_t color, Function function)
{
    const auto [r, g, b] = Colors::hexToRgb(color);
    return Colors::rgbToHex(toChannel(function(r)), toChannel(function(g)), toChannel(function(b)));
}

}  // namespace

Colors::Channels Colors::hexToRgb(std::uint32_t color)
{
    return {.r = (color >> 16) & 0xFF, .g = (color >> 8) & 0xFF, .b = color & 0xFF};
}

std::uint32_t Colors::rgbToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return (r << 16) | (g << 8) | b;
}

std::uint32_t Colors::brightenColor(std::uint32_t color, double percent)
{
    // Each channel covers that share of its distance to 255: a channel of 0 at 50 percent gives
    // 127.5, rounded to 128.
    return mapChannels(color,
                       [share = fractionOf(percent)](double channel) { return channel + (FULL - channel) * share; });
}

std::uint32_t Colors::darkenColor(std::uint32_t color, double percent)
{
    return mapChannels(color, [share = 1 - fractionOf(percent)](double channel) { return channel * share; });
}

double Colors::brightness(std::uint32_t color)
{
    const auto [r, g, b] = hexToRgb(color);
    return std::max({r, g, b}) / FULL;
}

std::int32_t Colors::calculateColorWithAlpha(std::int32_t color, double alpha)
{
    // NaN makes both comparisons false, so it needs its own test.
    if (std::isnan(alpha) || alpha < 0 || alpha > 1)
        return color;
    // An alpha of 0.5 gives 127.5, rounded to 128, which is 0x80 in the top byte. The sum is
    // unsigned because such values reach the sign bit.
    return static_cast<std::int32_t>((toChannel(alpha * FULL) << 24) + static_cast<std::uint32_t>(color));
}

}  // namespace kelvo
