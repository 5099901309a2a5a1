/*
 * Checks the arithmetic on 0xRRGGBB colours: lighter, darker, brightness, and alpha in the top
 * byte.
 */
#include "frontend/theme/Colors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

TEST(ColorArithmetic, BrighteningAndDarkeningRoundHalvesUpAndClampThePercentage)
{
    const struct
    {
        double percent;
        std::uint32_t brighter;
        std::uint32_t darker;
    } cases[] = {{50, 0x80C5DA, 0x00455A}, {150, 0xFFFFFF, 0}, {-5, 0x008AB4, 0x008AB4}, {NAN, 0x008AB4, 0x008AB4}};

    // At 50 percent the channels 0, 138 and 180 go half the way to 255: 127.5, 196.5 and 217.5
    // round up to 0x80, 0xC5 and 0xDA.
    for (const auto& [percent, brighter, darker] : cases) {
        EXPECT_EQ(Colors::brightenColor(0x008AB4, percent), brighter) << percent;
        EXPECT_EQ(Colors::darkenColor(0x008AB4, percent), darker) << percent;
    }
    // The strongest channel decides, here the 180 of blue.
    EXPECT_DOUBLE_EQ(Colors::brightness(0x008AB4), 180 / 255.0);
}

TEST(ColorArithmetic, AlphaGoesIntoTheTopByteOnlyWhenItIsInRange)
{
    EXPECT_EQ(Colors::calculateColorWithAlpha(0x008AB4, 1), static_cast<std::int32_t>(0xFF008AB4));
    // 0.2 * 255 = 51, which is 0x33.
    EXPECT_EQ(Colors::calculateColorWithAlpha(0x008AB4, 0.2), 0x33008AB4);
    for (const double alpha : {1.5, -0.1, std::nan("")})
        EXPECT_EQ(Colors::calculateColorWithAlpha(0x008AB4, alpha), 0x008AB4) << alpha;
}

}  // namespace
}  // namespace kelvo
