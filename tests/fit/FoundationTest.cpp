/*
 * Checks the parts the messages rest on: checksum, time stamps, angle conversion and error texts.
 * Each test feeds fixed inputs to one of them and compares exact results, with the limits of the
 * number ranges and invalid inputs among them.
 */
#include "FitTesting.h"
#include "fit/CRC.h"
#include "fit/DateTime.h"
#include "fit/custom/FitConverter.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

namespace kelvo::fit {
namespace {

TEST(FitCRC, GivesTheCheckValueOfCrc16Arc)
{
    std::uint16_t crc = 0;
    // The running value goes in with each byte and comes out updated, so the bytes must be fed in
    // order.
    for (const char digit : std::string_view("123456789"))
        crc = CRC::get16(crc, static_cast<std::uint8_t>(digit));
    EXPECT_EQ(crc, 0xBB3D);
}

TEST(FitDateTime, CountsRealSecondsFromTheFitEpoch)
{
    const QDateTime epoch(QDate(1989, 12, 31), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(DateTime(epoch).getTimestamp(), 0);
    // Milliseconds since 1970 go in, seconds since the end of 1989 come out: 631065601500 -
    // 631065600000 = 1500 ms, or 1.5 s.
    EXPECT_EQ(DateTime(631065601500).getTimestamp(), 1.5);
    EXPECT_EQ(DateTime(0).getTimestamp(), -631065600);
    EXPECT_EQ(DateTime(1700000000123).getDate().toMSecsSinceEpoch(), 1700000000123);
    EXPECT_TRUE(DateTime(epoch).equals(DateTime(631065600000)));

    EXPECT_TRUE(std::isnan(DateTime(QDateTime()).getTimestamp()));
    EXPECT_FALSE(DateTime().getDate().isValid());
}

TEST(FitDateTime, OnlyADeviceRelativeTimeIsMovedToUtc)
{
    // Values below 2^28 = 268435456 count as relative to the device and get the offset, 1000 + 100
    // = 1100. The limit itself is already absolute.
    for (const auto& [before, after] : {std::pair{1000.0, 1100.0}, {268435456.0, 268435456.0}}) {
        DateTime time;
        time.setTimeStamp(before);
        time.convertSystemTimeToUTC(100);
        EXPECT_EQ(time.getTimestamp(), after);
    }
}

TEST(FitConversion, SemicirclesAreDefinedForEveryAngle)
{
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    constexpr std::int32_t LOWEST = std::numeric_limits<std::int32_t>::min();
    // A semicircle is 180 / 2^31 degrees. 180 would give 2^31, one too many for 32 bits, and wraps
    // to the lowest value, the same meridian as -180. 810 is two full turns plus 90, hence 2^30.
    const std::pair<double, std::int32_t> cases[]{
        {-45.5, -542836144}, {52.5, 626349397}, {180, LOWEST},  {-180, LOWEST},
        {810, 1 << 30},      {NAN, 0},          {-INFINITE, 0}, {1e300, 0},
    };
    for (const auto& [degrees, semicircles] : cases)
        EXPECT_EQ(FitConverter::convertDegreeToSemicircles(degrees), semicircles) << degrees;
    EXPECT_EQ(FitConverter::convertSemicirclesToDegree(LOWEST), -180);
}

TEST(FitErrors, ALogicalErrorJoinsItsTextAndItsCause)
{
    EXPECT_EQ(failureOf([] { throw FitRuntimeException(u"text"_s, u"cause"_s); }),
              u"1800001 FITEncoding > Logical Error:  text\t cause"_s);
    // Without a text the tab goes too, leaving just spaces before the cause.
    EXPECT_EQ(FitRuntimeException({}, u"cause"_s).message(), u"FITEncoding > Logical Error:   cause"_s);
}

}  // namespace
}  // namespace kelvo::fit
