/*
 * Checks the unit converters for speed, distance, altitude, weight and wheel size. A converter is
 * built from two unit names, and convert() takes a number or a text. The tests cover agreement
 * between units, rounding of paces, reading of numbers from text, and the results for missing
 * numbers and foreign units, in which the converters differ on purpose of the expectations here.
 */
#include "model/converter/AltitudeConverter.h"
#include "model/converter/DistanceConverter.h"
#include "model/converter/SpeedConverter.h"
#include "model/converter/WeightConverter.h"
#include "model/converter/WheelsizeConverter.h"
#include "platform/Text.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace kelvo {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

struct Amount
{
    double value;
    QString unit;
};

/// Converts one amount, given in every unit, from each of these into each.
template <typename SomeConverter>
void expectEquivalent(std::initializer_list<Amount> amounts)
{
    // Five amounts make 25 conversions, among them those from a unit to itself.
    for (const Amount& from : amounts) {
        for (const Amount& to : amounts) {
            // The tolerance is relative: 3,218,688 mm may be off by about 0.03, 2 miles by
            // 0.00000002. The amounts must be positive, as zero would leave no tolerance and a
            // negative one would make it negative.
            EXPECT_NEAR(SomeConverter(from.unit, to.unit).convert(from.value), to.value, to.value * 1e-8)
                << from.unit.toStdString() << " to " << to.unit.toStdString();
        }
    }
}

TEST(Converters, AgreeOnEveryPairOfUnits)
{
    // Pace runs opposite to speed: 10 m/s takes 1000 / 10 = 100 seconds for a kilometre. The whole
    // number keeps rounding out of this comparison.
    expectEquivalent<SpeedConverter>(
        {{10, u"ms"_s}, {36, u"kmh"_s}, {22.3693629, u"mph"_s}, {32.808399, u"fps"_s}, {100, u"s/km"_s}});
    expectEquivalent<DistanceConverter>(
        {{2, u"mile"_s}, {3.218688, u"kilometer"_s}, {3218.688, u"meter"_s}, {3'218'688, u"millimeter"_s}});
    expectEquivalent<AltitudeConverter>({{10, u"feet"_s}, {3.048, u"meter"_s}, {3048, u"millimeter"_s}});
    expectEquivalent<WeightConverter>({{100, u"lb"_s}, {45.359237, u"kg"_s}, {45'359.237, u"g"_s}});
    expectEquivalent<WheelsizeConverter>({{2096, u"millimeters"_s}, {82.5196849552, u"inch"_s}});
}

TEST(Converters, GivePacesInWholeSecondsAndZeroForStandingStill)
{
    const SpeedConverter perKilometre(u"ms"_s, u"s/km"_s);
    // 1000 / 3 is 333.3 and gives 333, while 1000 / 16 is 62.5 and goes up to 63.
    EXPECT_EQ(perKilometre.convert(3), 333);
    EXPECT_EQ(perKilometre.convert(16), 63);
    // Standing still would mean a division by zero, so the pace is defined as 0, and a pace of 0
    // gives speed 0 in return.
    EXPECT_EQ(perKilometre.convert(0), 0);
    EXPECT_EQ(SpeedConverter(u"ms"_s, u"s/mile"_s).convert(4), 402);
    // Exactly 1 is expected, although 1609.344 / 1609 is about 1.0002.
    EXPECT_EQ(SpeedConverter(u"s/mile"_s, u"ms"_s).convert(1609), 1);
    EXPECT_EQ(SpeedConverter(u"s/km"_s, u"kmh"_s).convert(0), 0);
}

TEST(Converters, ReadTheNumberAtTheStartOfAText)
{
    // For speeds the first comma is a decimal point and the second ends the number. The altitude
    // converter below stops at the first comma and gives 12.
    EXPECT_EQ(SpeedConverter(u"kmh"_s, u"kmh"_s).convert(u"12,5,3"_s), 12.5);
    const AltitudeConverter unchanged(u"meter"_s, u"meter"_s);
    EXPECT_EQ(unchanged.convert(u"  -1.5e2 m"_s), -150);
    EXPECT_EQ(unchanged.convert(u"+.5"_s), 0.5);
    EXPECT_EQ(unchanged.convert(u"7."_s), 7);
    EXPECT_EQ(unchanged.convert(u"12,5"_s), 12);
}

TEST(Converters, DifferInWhatTheyMakeOfNoNumber)
{
    EXPECT_EQ(SpeedConverter().convert(u"fast"_s), 0);
    EXPECT_EQ(SpeedConverter().convert(NOT_A_NUMBER), 0);
    // Distance gives 0 for a NaN passed as a number, but NaN for a text without digits. NaN
    // differs even from itself, so std::isnan has to test for it.
    EXPECT_EQ(DistanceConverter().convert(NOT_A_NUMBER), 0);
    EXPECT_TRUE(std::isnan(DistanceConverter().convert(u"far"_s)));
    EXPECT_TRUE(std::isnan(AltitudeConverter().convert(u"high"_s)));
    EXPECT_TRUE(std::isnan(WeightConverter().convert(NOT_A_NUMBER)));
}

TEST(Converters, GiveZeroForAUnitOfAnotherQuantity)
{
    // Feet belong to the altitudes here, not to the distances. The wheel size below knows
    // "millimeters" but not the singular.
    EXPECT_EQ(DistanceConverter(u"meter"_s, u"feet"_s).convert(5), 0);
    EXPECT_EQ(WheelsizeConverter(u"millimeter"_s, u"inch"_s).convert(5), 0);
    EXPECT_EQ(SpeedConverter(u"kmh"_s, u"kg"_s).convert(5), 0);
}

}  // namespace
}  // namespace kelvo
