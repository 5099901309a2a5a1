/*
 * Checks the option lists offered for settings, in which each entry pairs a label with the data
 * behind it. Fixed lists are compared by their codes in order, and lists tied to a device are
 * absent for a unit without that setting. Number ranges are computed from bounds and a step, with
 * an optional converter and formatter for the labels.
 */
#include "core/language/LanguageManager.h"
#include "model/converter/WeightConverter.h"
#include "model/dataProvider/LanguageOptions.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/dataProvider/NumberUnit.h"
#include "model/dataProvider/SettingOptions.h"
#include "model/dataProvider/WheelsizeUnit.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/UnitR9GPS.h"
#include "model/formatter/NumberFormatter.h"
#include "support/RunFixture.h"

#include <QSet>

#include <limits>

namespace kelvo {
namespace {

using OptionLists = RunFixture;

TEST_F(OptionLists, OfferTheirCodesUnderDistinctLabels)
{
    const struct
    {
        OptionList list;
        QString codes;
    } cases[] = {
        {SpeedUnit::getVector(), u"kmh mph"_s},
        {AltitudeUnit::getVector(), u"meter feet"_s},
        {TemperatureUnit::getVector(), u"celsius fahrenheit"_s},
        {WeightUnit::getVector(), u"kg lb"_s},
        {ClockUnit::getVector(), u"24 12"_s},
        {DateUnit::getVector(), u"eu us"_s},
        {GenderUnit::getVector(), u"male female"_s},
        {AltitudeReference::getVector(), u"actualAltitude seaLevel"_s},
        {LanguageUnit::getDeviceVectorR41(), u"de en es fr it nl pl"_s},
        {LanguageUnit::getDeviceVectorR9(), u"de en es fr it nl"_s},
        {LanguageSoftware::getVector(), LanguageManager::LOCALES.join(u' ')},
        {WheelsizeUnit::getTireSizeVector(), u"0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"_s},
    };
    for (const auto& [list, expectedCodes] : cases) {
        QStringList codes;
        QSet<QString> labels;
        // Empty labels are left out of the set, so a missing label and a repeated one both make it
        // smaller than the list.
        for (const OptionEntry& entry : list) {
            codes << entry.data.toString();
            if (!entry.label.isEmpty())
                labels << entry.label;
        }
        EXPECT_EQ(codes.join(u' '), expectedCodes);
        EXPECT_EQ(labels.size(), list.size()) << expectedCodes.toStdString();
    }
}

TEST_F(OptionLists, TimeZonesAndContrastsExistForTheGpsComputerAlone)
{
    const OptionList zones = TimeZone::getVector(UnitR9GPS()).value();
    // An entry's data is its position, so inserting a zone would shift the ones after it. Checking
    // the size first keeps the accesses up to 39 within bounds.
    ASSERT_EQ(zones.size(), 40);
    EXPECT_EQ(zones[15], (OptionEntry{u"UTC"_s, 15}));
    EXPECT_EQ(zones[24], (OptionEntry{u"+5.75"_s, 24}));
    EXPECT_EQ(zones[39], (OptionEntry{u"+14"_s, 39}));
    EXPECT_EQ(Contrast::getVector(UnitR9GPS()), OptionList({{u"1"_s, 0}, {u"2"_s, 1}, {u"3"_s, 2}}));
    EXPECT_FALSE(TimeZone::getVector(UnitR41WLX()));
    EXPECT_FALSE(Contrast::getVector(UnitR41WLX()));
}

TEST_F(OptionLists, BodyWeightsListEveryPoundOnce)
{
    const OptionList list = NumberUnit::getVector(20'000, 199'000, u" lb"_s, WeightConverter::LB_TO_G,
                                                  WeightConverter(u"g"_s, u"lb"_s), NumberFormatter::ungrouped(0));
    // The step counts as 453 whole grams: 20'000 + 395 * 453 = 198'935 still fits below 199'000
    // and one more would not, hence 396 entries. Their labels run from 44 to 439.
    ASSERT_EQ(list.size(), 396);
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i], (OptionEntry{u"%1 lb"_s.arg(44 + i), 20'000 + 453 * i}));
}

TEST_F(OptionLists, NumberRangesAlwaysEnd)
{
    constexpr int LARGEST = std::numeric_limits<int>::max();
    EXPECT_EQ(NumberUnit::getVector(100, 100, u"%"_s, 1, WeightConverter()), OptionList({{u"100%"_s, 100}}));
    // Counting on past the largest int would overflow, so the range must end at its upper bound
    // without stepping beyond it.
    EXPECT_EQ(NumberUnit::getVector(LARGEST - 1, LARGEST).size(), 2);
    EXPECT_TRUE(NumberUnit::getVector(7, 6).isEmpty());
    // A step below one gives no entries: cut to an int, 0.9 would be 0 and never reach the end.
    for (const double step : {0.0, 0.9, -1.0})
        EXPECT_TRUE(NumberUnit::getVector(6, 99, {}, step).isEmpty());
}

}  // namespace
}  // namespace kelvo
