/*
 * Checks the converters, formatters and unit strings that DataUtils::init() derives from a
 * device's settings and keeps in one shared instance. The fixture prepares a metric and an
 * imperial set of settings, and the tests read the instance before, after and between calls of
 * init(). Values go in as metres, millimetres or grams and come out as the text shown to the user.
 */
#include "model/DataUtils.h"

#include "model/device/DataDefinition.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/settings/SettingsR9GPS.h"
#include "support/RunFixture.h"

#include <vector>

namespace kelvo {
namespace {

class DisplaySet : public RunFixture
{
protected:
    DisplaySet()
    {
        // No weight unit is set here, so a test can check that pounds stay in use after the change
        // from imperial.
        metric.speedUnit = u"kmh"_s;
        metric.distanceUnit = u"kilometer"_s;
        metric.altitudeUnit = u"meter"_s;
        metric.dateFormat = u"eu"_s;
        metric.clockMode = u"24"_s;

        imperial.speedUnit = u"mph"_s;
        imperial.distanceUnit = u"mile"_s;
        imperial.altitudeUnit = u"feet"_s;
        imperial.weightUnit = u"lb"_s;
        imperial.dateFormat = u"us"_s;
        imperial.clockMode = u"12"_s;
    }

    SettingsR9GPS metric;
    SettingsR41WLX imperial;
    // A reference to the shared instance, so a later init() shows through it at once.
    const DataUtils& set = DataUtils::getInstance();
    const QDateTime afternoon{QDate(2016, 3, 5), QTime(14, 7)};
};

TEST_F(DisplaySet, ShowsAndTakesBackImperialValues)
{
    DataUtils::init(imperial);

    // 10,000 m are 6.2137 miles, shown with two decimals.
    EXPECT_EQ(set.distanceFormatter(set.distanceConverter(10'000)) + set.distanceUnitString, u"6.21mi"_s);
    EXPECT_EQ(set.wheelsizeFormatter(set.wheelsizeConverter(2096)) + set.wheelsizeUnitString, u"82.5in"_s);
    // -304,495 mm are about -998.9993 ft. Cutting towards zero would show -998, but -999 is
    // expected.
    EXPECT_EQ(set.altitudeFormatter(set.altitudeConverter(-304'495)) + set.altitudeUnitString, u"-999ft"_s);
    EXPECT_EQ(set.weightFormatter(set.weightConverter(75'000)) + set.weightUnitString, u"165lb"_s);
    EXPECT_EQ(set.dateFormatter.format(afternoon) + u' ' + set.clockFormatter.format(afternoon),
              u"03/05/2016 2:07 PM"_s);
    // The way back ends in the stored units: a mile in metres, an inch and a foot in millimetres,
    // a pound in grams.
    EXPECT_DOUBLE_EQ(set.distanceBackConverter(1), 1609.344);
    EXPECT_NEAR(set.wheelsizeBackConverter(1), 25.4, 1e-6);
    EXPECT_DOUBLE_EQ(set.altitudeBackConverter(1), 304.8);
    EXPECT_DOUBLE_EQ(set.weightBackConverter(1), 453.59237);
}

TEST_F(DisplaySet, FollowsTheNextUnitExceptInWhatThatLacks)
{
    DataUtils::init(imperial);
    // A copy taken while miles are in use. It must go on giving miles after the switch, so
    // 1609.344 m still make 1.
    const ConvertFunction keptByARow = set.distanceConverter;
    DataUtils::init(metric);

    EXPECT_EQ(set.distanceFormatter(set.distanceConverter(10'000)) + set.distanceUnitString, u"10,00km"_s);
    EXPECT_EQ(set.wheelsizeFormatter(set.wheelsizeConverter(2096)) + set.wheelsizeUnitString, u"2\u2009096mm"_s);
    // 123,900 mm are 123.9 m; the fraction is dropped, not rounded up to 124.
    EXPECT_EQ(set.altitudeFormatter(set.altitudeConverter(123'900)) + set.altitudeUnitString, u"123m"_s);
    EXPECT_EQ(set.dateFormatter.format(afternoon) + u' ' + set.clockFormatter.format(afternoon), u"05.03.2016 14:07"_s);
    EXPECT_EQ(set.weightUnitString, u"lb"_s);
    EXPECT_DOUBLE_EQ(keptByARow(1609.344), 1);
}

TEST_F(DisplaySet, IsUsableBeforeAnyUnitWasConnected)
{
    // Nothing has called init() in this test, and the converter must still work: 1500 m become 1.5
    // km with a decimal comma.
    EXPECT_EQ(set.distanceFormatter(set.distanceConverter(1500)), u"1,50"_s);
    EXPECT_EQ(set.cadenceFormatter(87.9), u"87"_s);
}

TEST_F(DisplaySet, NotifiesOnceWhenAllIsSet)
{
    QStringList heard;
    // The callback records a unit string as it is at that moment, which proves that the set is
    // filled before the notice. Exactly two entries mean a single call.
    DataUtils::init(imperial, [&](const QString& type) { heard << type << set.heartrateUnitString; });
    EXPECT_EQ(heard, QStringList({u"changedEvent"_s, u"bpm"_s}));
}

TEST_F(DisplaySet, DecidesWhetherPaceIsPerKilometreOrMile)
{
    const auto paces = [] {
        std::vector<double> result;
        for (const double speed : {-3.0, 0.0, 0.5, 1.0, 10.0})
            result.push_back(DataDefinition::calculateSpeedTime(speed));
        return result;
    };
    // Before init() the pace is per mile: 1609 / 10 is 160.9, cut to 160. At 0.5 the quotient
    // would be 3218, but 1980 is the ceiling, which zero and negative speeds get too.
    EXPECT_THAT(paces(), testing::ElementsAre(1980, 1980, 1980, 1609, 160));
    DataUtils::init(metric);
    // Per kilometre the ceiling is 1200, so speed 0.5 doesn't give 1000 / 0.5 = 2000.
    EXPECT_THAT(paces(), testing::ElementsAre(1200, 1200, 1200, 1000, 100));
}

}  // namespace
}  // namespace kelvo
