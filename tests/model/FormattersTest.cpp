/*
 * Checks the texts that the formatters produce for numbers, altitudes, cadences, distances,
 * durations and dates. The tests run once per process locale, so a formatter that took its
 * separators from the C library or from Qt's default locale would fail in the German run. Tables
 * of numbers go through expectTexts, while input given as text or as a date is compared directly.
 */
#include "model/converter/SpeedConverter.h"
#include "model/formatter/AltitudeFormatter.h"
#include "model/formatter/CadenceFormatter.h"
#include "model/formatter/DateFormatterMx.h"
#include "model/formatter/DistanceFormatter.h"
#include "model/formatter/NumberFormatter.h"
#include "model/formatter/TimeFormatter.h"
#include "model/formatter/WheelsizeFormatter.h"
#include "platform/Text.h"
#include "support/Printers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

namespace kelvo {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// Runs each test under a process locale: German has a decimal comma and groups with points.
class Formatters : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // A locale that isn't installed makes setlocale return null, and the failed assertion then
        // skips the test body. Qt keeps a default locale of its own, so both have to be switched.
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr);
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, _cLocale.c_str());
        QLocale::setDefault(_qtLocale);
    }

    /// An underscore in an expected text stands for the thin space.
    static void expectTexts(const Formatter& formatter, std::initializer_list<std::pair<double, const char*>> cases)
    {
        for (const auto& [value, text] : cases)
            EXPECT_EQ(formatter.format(value), QString::fromLatin1(text).replace(u'_', QChar(0x2009))) << value;
    }

private:
    // With a null name setlocale just reports the current locale. The text is copied because later
    // calls may overwrite the returned buffer.
    std::string _cLocale = std::setlocale(LC_ALL, nullptr);
    QLocale _qtLocale;
};

INSTANTIATE_TEST_SUITE_P(InLocale, Formatters, testing::Values("C", "de_DE.UTF-8"));

TEST_P(Formatters, NumbersAreRoundedAndGrouped)
{
    // 12.5 becomes 13, where rounding half to even would give 12. A value that rounds to zero
    // loses its minus sign, and infinity comes out as 0 while NaN stays visible.
    expectTexts(NumberFormatter::grouped(0), {{999, "999"},
                                              {1000, "1_000"},
                                              {1'234'567, "1_234_567"},
                                              {-100, "-100"},
                                              {-1234, "-1_234"},
                                              {12.5, "13"},
                                              {-0.4, "0"},
                                              {NOT_A_NUMBER, "NaN"},
                                              {INFINITE, "0"}});
    expectTexts(NumberFormatter::grouped(1), {{12.26, "12.3"}, {950, "950.0"}, {1013.2, "1_013.2"}});
    expectTexts(NumberFormatter(), {{0.1, "0.1"}, {1e-7, "0.0000001"}, {1e21, "1000000000000000000000"}});

    NumberFormatter comma = NumberFormatter::grouped(4);
    comma.decimalSeparator = u","_s;
    expectTexts(comma, {{1003.14159, "1_003,1416"}});
}

TEST_P(Formatters, TextsAreReadWithADecimalPoint)
{
    EXPECT_EQ(NumberFormatter().format(u" 1.5 "_s), u"1.5"_s);
    EXPECT_EQ(NumberFormatter().format(u"1.5 m"_s), u"NaN"_s);
    EXPECT_TRUE(NumberFormatter().format(QString()).isNull());
    EXPECT_EQ(WheelsizeFormatter().format(u"2096.5 mm"_s), u"2\u2009096.5"_s);
    EXPECT_EQ(DistanceFormatter().format(u"3,5"_s), u"3,50"_s);
    EXPECT_TRUE(TimeFormatter().format(u"soon"_s).isNull());
    EXPECT_TRUE(TimeFormatter().format(u".5"_s).isNull());
    // Reading stops at the e: 100 hundredths make one second, whereas 100'000 would make 00:16:40.
    EXPECT_EQ(TimeFormatter().format(u"100e3"_s), u"00:00:01"_s);
    EXPECT_EQ(SpeedConverter(u"kmh"_s, u"kmh"_s).convert(u"12.5"_s), 12.5);
}

TEST_P(Formatters, MetresAndCadencesAreCutButFeetRounded)
{
    AltitudeFormatter altitude;
    expectTexts(altitude, {{123.9, "123"}, {-999.4, "-999"}, {1234.5, "1_234"}, {-0.4, "0"}, {NOT_A_NUMBER, "0"}});
    // The flag changes the rounding and converts nothing: 1234.5 becomes 1_235. Halves go towards
    // positive infinity, so -2.5 gives -2 and not -3.
    altitude.outputFeed = true;
    expectTexts(altitude, {{1234.5, "1_235"}, {-2.5, "-2"}, {-0.4, "0"}, {NOT_A_NUMBER, "0"}});
    expectTexts(CadenceFormatter(), {{87.9, "87"}, {1200, "1_200"}, {NOT_A_NUMBER, "0"}});

    CadenceFormatter cadence;
    cadence.rounding = NumberBaseRoundType::NEAREST;
    expectTexts(cadence, {{87.4, "87"}, {87.5, "88"}});
    cadence.rounding = NumberBaseRoundType::UP;
    expectTexts(cadence, {{87.1, "88"}, {87, "87"}});
}

TEST_P(Formatters, DistancesAreCutLikeAnOdometer)
{
    // The cut has to follow the decimal digits: in floating point 1.15 * 100 is just under 115,
    // and cutting that would give 1,14. The whole part isn't grouped, whatever its size.
    expectTexts(DistanceFormatter(), {{12.999, "12,99"},
                                      {12, "12,00"},
                                      {12'345.6, "12345,60"},
                                      {1.15, "1,15"},
                                      {0.005, "0,00"},
                                      {1e-7, "0,00"},
                                      {-1.5, "-1,50"},
                                      {NOT_A_NUMBER, "0,00"},
                                      {INFINITE, "0,00"}});
    expectTexts(DistanceFormatter(u"K.MM"_s), {{12.3456, "12.34"}});
    // Without decimals in the pattern the value is rounded instead of cut.
    expectTexts(DistanceFormatter(u"K"_s), {{2.7, "3"}});
}

TEST_P(Formatters, DurationsAreSplitFromTheirInputUnitUp)
{
    // By default the input counts hundredths of a second: 12'345 is 123.45 s, cut to 2 minutes and
    // 3 seconds. Hours run on past 24, and the last value exceeds a signed 32-bit int.
    expectTexts(TimeFormatter(), {{12'345, "00:02:03"}, {36'000'000, "100:00:00"}, {3'599'999'900, "9999:59:59"}});
    expectTexts(TimeFormatter(u"HH:MM"_s), {{17'999, "00:02"}});

    TimeFormatter bare(u"H:M:S.thm"_s);
    bare.inputType = TimeFormatter::INPUT_MILLISECONDS;
    expectTexts(bare, {{3'661'234, "1:1:1.234"}});
    bare.inputType = TimeFormatter::INPUT_SECONDS;
    expectTexts(bare, {{3661, "1:1:1.000"}});
    // An unknown input type yields zeros in place of an error.
    bare.inputType = u"days"_s;
    expectTexts(bare, {{3661, "0:0:0.000"}});
}

TEST_P(Formatters, DatesFollowTheirPattern)
{
    const QDateTime afternoon(QDate(2016, 3, 5), QTime(14, 7, 9));
    // Placeholders are case-sensitive, so dd and yyyy stay as they are. The 12 that ends the last
    // pattern becomes PM, but the 12s that come from the date must survive, so text already filled
    // in may not be replaced again.
    const struct
    {
        QDateTime date;
        QString pattern;
        QString text;
    } cases[] = {
        {afternoon, DateFormatterMx::EU_FORMAT, u"05.03.2016"_s},
        {afternoon, DateFormatterMx::US_FORMAT, u"03/05/2016"_s},
        {afternoon, u"YY-MM JJ:NN:SS"_s, u"16-03 14:07:09"_s},
        {afternoon, u"YYYY_MM_DD__LL_NN_A"_s, u"2016_03_05__LL_07_A"_s},
        {afternoon, u"dd.MM.yyyy"_s, u"dd.03.yyyy"_s},
        {afternoon, DateFormatterMx::CLOCK_12, u"2:07 PM"_s},
        {{QDate(2016, 3, 5), QTime(0, 5)}, DateFormatterMx::CLOCK_12, u"12:05 AM"_s},
        {{QDate(2012, 12, 12), QTime(12, 0)}, u"DD.MM.YYYY JJ:NN 12"_s, u"12.12.2012 12:00 PM"_s},
    };
    for (const auto& [date, pattern, text] : cases) {
        EXPECT_EQ(DateFormatterMx(pattern).format(date), text);
        // The same moment in milliseconds since the epoch must give the same text, so it has to be
        // turned back into local time.
        EXPECT_EQ(DateFormatterMx(pattern).format(static_cast<double>(date.toMSecsSinceEpoch())), text);
    }
    EXPECT_TRUE(DateFormatterMx().format(QDateTime()).isNull());
}

}  // namespace
}  // namespace kelvo
