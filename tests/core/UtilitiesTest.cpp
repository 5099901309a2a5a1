/*
 * Pins down the small helpers at their edges, where a simpler version would go wrong: numbers that
 * do not fit, ties, short destinations and times in other zones. The tests do not depend on each
 * other.
 */
#include "core/helper/Array_helper.h"
#include "core/helper/Capabilities_helper.h"
#include "core/helper/Image_helper.h"
#include "core/utils/GUID.h"
#include "core/utils/ISO8601Util.h"
#include "core/utils/Numbers.h"
#include "core/utils/SortUtil.h"
#include "support/RunFixture.h"

#include <QImage>

namespace kelvo {
namespace {

using Utilities = RunFixture;
using testing::ElementsAre;

TEST_F(Utilities, LinuxIsADesktopAndAnUnknownPlatformIsNeither)
{
    using enum OperatingSystem;
    const std::tuple<OperatingSystem, bool, bool> cases[] = {
        {Linux, true, false},   {Windows, true, false}, {MacOS, true, false},
        {Android, false, true}, {IOS, false, true},     {Unknown, false, false},
    };
    EXPECT_TRUE(Capabilities_helper::isLinux());
    for (const auto& [system, desktop, mobile] : cases) {
        // Replaces the platform of the running test, so each system can be checked on any machine.
        platformFacts().operatingSystem = system;
        SCOPED_TRACE(Capabilities_helper::DEVICE().toStdString());
        EXPECT_EQ(Capabilities_helper::isDesktop(), desktop);
        EXPECT_EQ(Capabilities_helper::isMobile(), mobile);
    }
}

TEST_F(Utilities, RealsBecomeIntegersWithoutUndefinedResults)
{
    EXPECT_EQ(toInteger<int>(-2.9), -2);
    EXPECT_EQ(toInteger<int>(std::nan("")), 0);
    EXPECT_EQ(toInteger<std::uint8_t>(-1), 0);
    EXPECT_EQ(toInteger<std::int32_t>(-1e300), INT32_MIN);
    // 2^63 is one more than the largest value, which a double cannot hold exactly. A plain cast
    // would be undefined.
    EXPECT_EQ(toInteger<std::int64_t>(0x1p63), INT64_MAX);
    // Halves go up, so -2.5 gives -2. Adding 0.5 and cutting off would do that too, but it fails
    // on the next number: the sum rounds to 1 before the cut.
    EXPECT_EQ(roundToInteger<int>(-2.5), -2);
    EXPECT_EQ(roundToInteger<int>(0.49999999999999994), 0);
}

TEST_F(Utilities, ComparatorsIgnoreCaseAndBreakTies)
{
    struct Row
    {
        QString label;
        double rank;
        int number;
    };
    const Row first{u"Alpe"_s, 1, 2};
    const Row second{u"aLPE"_s, 1, 3};

    EXPECT_EQ(SortUtil::sortOnString(first, second, &Row::label, true), 0);
    // The ranks are equal, so the numbers 2 and 3 decide. The flag in the next call reverses the
    // order.
    EXPECT_EQ(SortUtil::sortOnTwoNumberFields(first, second, &Row::rank, &Row::number), -1);
    EXPECT_EQ(SortUtil::sortOnTwoNumberFields(first, second, &Row::rank, &Row::number, true), 1);
    // A rank that is not a number counts as equal.
    EXPECT_EQ(SortUtil::sortOnNumber(first, Row{.rank = std::nan("")}, &Row::rank), 0);
}

TEST_F(Utilities, MergingGrowsTheDestinationWithZeros)
{
    const std::vector source{1, 2, 3, 4};
    std::vector destination{9};
    // Writes the first three elements from index 2 on. The destination has one element, so index 1
    // is filled with zero.
    Array_helper::mergeInto(source, destination, 2, 3);
    EXPECT_THAT(destination, ElementsAre(9, 0, 1, 2, 3));
    // Without a position, all four go over the start, and the fifth element stays.
    Array_helper::mergeInto(source, destination);
    EXPECT_THAT(destination, ElementsAre(1, 2, 3, 4, 3));
}

TEST_F(Utilities, APictureSurvivesItsEncoding)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(0xFF008AB4);
    // PNG loses nothing, so the pixels must match exactly.
    EXPECT_EQ(QImage::fromData(Image_helper::png(picture), "PNG"), picture);
}

TEST_F(Utilities, IdentifiersOfTheSameMillisecondDiffer)
{
    const QString identifier = GUID::create();
    EXPECT_THAT(identifier.toStdString(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    // The test clock stands still between the two calls, so the time alone cannot tell them apart.
    EXPECT_NE(identifier, GUID::create());
}

TEST_F(Utilities, TimesAreWrittenInUtcWithoutMilliseconds)
{
    // One hour ahead of UTC, so 08:08 is written as 07:08. The 999 milliseconds are cut off:
    // rounding would give second 10.
    const QDateTime time({2021, 3, 5}, {8, 8, 9, 999}, Qt::OffsetFromUTC, 3600);
    EXPECT_EQ(ISO8601Util::formatExtendedDateTime(time), u"2021-03-05T07:08:09Z"_s);
    // The year 921 must be padded to four digits.
    EXPECT_EQ(ISO8601Util::formatBasicDateTime(time.addYears(-1100)), u"09210305T070809Z"_s);
    EXPECT_EQ(ISO8601Util::parseDateTimeString(u"20210305T070809Z"_s), time.addMSecs(-999));
    EXPECT_FALSE(ISO8601Util::parseDateTimeString(u"2021-03-05"_s).isValid());
}

}  // namespace
}  // namespace kelvo
