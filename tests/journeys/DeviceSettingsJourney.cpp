/*
 * Edits the settings of both simulated device families and checks which rows appear, how values
 * are shown and where entries are stopped. The tests open the settings screen with a loaded unit,
 * pick or type values in its rows and read back the text or the range that a row offers. Edits
 * stay with the app and reach the device only by an upload. The last test takes the screens
 * through four languages, on desktop and phone, under names of their own.
 */
#include "frontend/controls/editors/EditorItem.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/SettingsJourney.h"
#include "sim/devices/SampleDevices.h"

#include <string>
#include <tuple>
#include <vector>

namespace kelvo {
namespace {

class EditingSettings : public SettingsJourney
{
protected:
    /// From top to bottom: the name of each row, and each category's label in brackets.
    QString lines()
    {
        // Reads the screen's categories property rather than the items in view, so rows that are
        // scrolled away are included. A category labelled Units with the row speedUnit gives
        // "[Units] speedUnit".
        QStringList found;
        for (const QVariant& record : screen().property("categories").toList()) {
            const QVariantMap category = record.toMap();
            found.append(u"[%1]"_s.arg(category[u"label"_s].toString()));
            for (const QVariant& row : category[u"editors"_s].toList())
                found.append(row.value<EditorItem*>()->objectName());
        }
        return found.join(u' ');
    }

    // The settings screen must be open, for the found item and its property are used without a
    // test.
    QObject& screen() const { return *find(ViewHandler::VIEW_DEVICE_SETTINGS)->property("screen").value<QObject*>(); }

    const std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer({});
    const std::shared_ptr<sim::DockingStation> station = sim::makeDockedComputer({});
};

TEST_F(EditingSettings, TheRowsFollowTheUnitThatIsConnected)
{
    launch();
    goTo(ViewHandler::VIEW_DEVICE_SETTINGS);
    advance(2s);
    EXPECT_TRUE(shows(u"deviceNotConnected"_s));
    EXPECT_FALSE(shows(u"uploadBtn"_s));

    usb().plug(gps);
    awaitItem(u"loadingData"_s);
    EXPECT_FALSE(shows(u"uploadBtn"_s));
    awaitUnitLoaded();
    // The first category has no label and appears as empty brackets. This unit has one set of
    // totals, while the docked computer below has two.
    EXPECT_EQ(lines(), u"[] language date clock timeZone summerTime "
                       "[Units] speedUnit altitudeUnit temperatureUnit clockMode dateFormat "
                       "[Home altitudes] homeAltitude1 homeAltitude2 [Altimeter] actualAltitude "
                       "[Other] autoPause isBeeperEnabled contrast "
                       "[Totals] totalDistance1 totalTrainingTime1 totalAltiUp1 totalAltiDown1 maximumAltitude1"_s);
    EXPECT_TRUE(showsText(text("TOTAL_DISTANCE")));

    // The open list goes with the unit.
    click(control(u"timeZone"_s, u"picker"_s));
    advance(300ms);
    usb().unplug(gps);
    advance(3s);
    EXPECT_TRUE(shows(u"deviceNotConnected"_s));
    EXPECT_FALSE(shows(u"pickerList"_s));

    plugAndLoad(station);
    EXPECT_EQ(lines(), u"[] language date clock "
                       "[Units] speedUnit altitudeUnit temperatureUnit weightUnit clockMode dateFormat "
                       "[Wheel size] tireSize1 wheelSize1 tireSize2 wheelSize2 "
                       "[My data] age bodyWeight gender hrMax lowLimit highLimit "
                       "[Sensors] isHRSensorEnabled isCadenceSensorEnabled [Intensity zones] "
                       "intensityZone1Start intensityZone2Start intensityZone3Start intensityZone4Start "
                       "[Home altitudes] homeAltitude1 homeAltitude2 "
                       "[Altimeter] actualAltitude actualAirPressure altitudeReference [Other] isBeeperEnabled "
                       "[Totals] totalDistance1 totalDistance2 totalTrainingTime1 totalTrainingTime2 "
                       "totalAltiUp1 totalAltiUp2 totalAltiDown1 totalAltiDown2 maximumAltitude1 maximumAltitude2 "
                       "totalDistanceUp1 totalDistanceUp2 totalDistanceDown1 totalDistanceDown2 totalCal1 totalCal2"_s);
    // The label carries a number here, since this unit counts two sets of totals.
    EXPECT_TRUE(showsText(text("TOTAL_DISTANCE_1")));
    EXPECT_EQ(errors, QStringList());
}

TEST_F(EditingSettings, TheClockRunsInTheChosenFormatsAndLeavesAnEditAlone)
{
    openWith(gps);
    // Half a minute before midnight, so that the wait further down carries the date over to 8
    // March.
    clock.setNow(QDateTime({2025, 3, 7}, {23, 59, 30}));
    advance(1s);
    EXPECT_EQ(shown(u"date"_s), u"07.03.2025"_s);
    EXPECT_EQ(shown(u"clock"_s), u"23:59"_s);
    // The clock cannot be typed into; it follows the time that the test sets.
    EXPECT_FALSE(control(u"clock"_s, u"input"_s)->isEnabled());

    pick(u"dateFormat"_s, text("UNIT_DATE_US"));
    EXPECT_EQ(shown(u"date"_s), u"03/07/2025"_s);
    pick(u"clockMode"_s, text("UNIT_CLOCK_12"));
    EXPECT_EQ(shown(u"clock"_s), u"11:59 PM"_s);

    typeInto(u"homeAltitude1"_s, u"12"_s);
    // The clock ticks and the date changes while the entry is half typed. The digit 3 must still
    // land behind 12 and give 123.
    advance(40s);
    type(u"3"_s);
    EXPECT_EQ(shown(u"homeAltitude1"_s), u"123 m"_s);
    EXPECT_EQ(shown(u"date"_s), u"03/08/2025"_s);
}

TEST_F(EditingSettings, LimitsAndZonesCannotCross)
{
    openWith(station);
    EXPECT_EQ(range(u"lowLimit"_s), u"40 bpm - 141 bpm"_s);
    EXPECT_EQ(range(u"highLimit"_s), u"132 bpm - 240 bpm"_s);
    // The two limits stay 5 bpm apart. With the high limit at 135 the low one ends at 130, and
    // with the low limit at 100 the high one starts at 105.
    pick(u"highLimit"_s, u"135 bpm"_s);
    pick(u"lowLimit"_s, u"100 bpm"_s);
    EXPECT_EQ(range(u"lowLimit"_s), u"40 bpm - 130 bpm"_s);
    EXPECT_EQ(range(u"highLimit"_s), u"105 bpm - 240 bpm"_s);

    // The first picker of a row holds the start of the zone, the second its end.
    const auto zone = [this](int number) {
        const QString row = u"intensityZone%1Start"_s.arg(number);
        return QString(range(row, u"picker1"_s) + u", "_s + range(row, u"picker2"_s));
    };
    // The end of a zone is the start of the next, so zone 2 now starts at 75%. Every boundary
    // keeps 1% from its neighbours: between 75% and 90%, the one at 80% can move from 76% to 89%.
    // The end of zone 4 is fixed at 100%.
    pick(u"intensityZone1Start"_s, u"75%"_s, u"picker2"_s);
    EXPECT_EQ(shown(u"intensityZone2Start"_s), u"75% 80%"_s);
    EXPECT_EQ(zone(1), u"40% - 74%, 61% - 79%"_s);
    EXPECT_EQ(zone(2), u"61% - 79%, 76% - 89%"_s);
    EXPECT_EQ(zone(3), u"76% - 89%, 81% - 99%"_s);
    EXPECT_EQ(zone(4), u"81% - 99%, 100% - 100%"_s);
}

TEST_F(EditingSettings, AWheelSizeIsTypedOnlyForATireThatIsNotListed)
{
    openWith(station);
    EXPECT_TRUE(control(u"wheelSize2"_s, u"input"_s)->isEnabled());
    // The field is open for typing but must not take the focus just because the screen was opened.
    EXPECT_FALSE(control(u"wheelSize2"_s, u"input"_s)->hasActiveFocus());

    pick(u"tireSize2"_s, text("TIRE_SIZE_S_700_25C"));
    // Leaving and returning builds the rows again, so the lock has to follow from the stored tire
    // size and not from the moment of picking.
    goTo(ViewHandler::VIEW_DELETE_TRAININGS);
    goTo(ViewHandler::VIEW_DEVICE_SETTINGS);
    EXPECT_TRUE(control(u"wheelSize1"_s, u"input"_s)->isEnabled());
    EXPECT_FALSE(control(u"wheelSize2"_s, u"input"_s)->isEnabled());

    pick(u"tireSize2"_s, text("TIRE_SIZE_OTHER"));
    // Typed without a click, which works only if choosing the other size puts the focus into the
    // field.
    type(u"2200"_s);
    EXPECT_EQ(shown(u"wheelSize2"_s), u"2200 mm"_s);
}

TEST_F(EditingSettings, EntriesEndAtTheBoundsOfTheChosenUnits)
{
    struct Case
    {
        QString row, keys, metric, imperial;
    };
    // Larger than any upper bound below, so the entry must end at the bound itself.
    const QString huge = u"9999999"_s;
    // The metric and imperial bounds are not always conversions of each other. The wheel's 3999 mm
    // is 157.4 in, but altitudes end at 4999 m and at 16999 ft, and both units stop at -999.
    const std::vector<Case> cases{
        {u"wheelSize1"_s, u"1"_s, u"100 mm"_s, u"3.9 in"_s},
        {u"wheelSize2"_s, huge, u"3999 mm"_s, u"157.4 in"_s},
        {u"homeAltitude2"_s, u"-5000"_s, u"-999 m"_s, u"-999 ft"_s},
        {u"actualAltitude"_s, huge, u"4999 m"_s, u"16999 ft"_s},
        {u"actualAirPressure"_s, huge, u"1050.0 hPa"_s, u"1050.0 hPa"_s},
        {u"totalDistanceDown2"_s, huge, u"99999 km"_s, u"99999 mi"_s},
        {u"totalTrainingTime2"_s, huge, u"9999:59 h"_s, u"9999:59 h"_s},
        {u"totalAltiUp2"_s, huge, u"99999 m"_s, u"99999 ft"_s},
        {u"totalAltiDown1"_s, u"-5"_s, u"0 m"_s, u"0 ft"_s},
        {u"maximumAltitude1"_s, u"-5000"_s, u"-999 m"_s, u"-999 ft"_s},
        {u"maximumAltitude2"_s, huge, u"4999 m"_s, u"16999 ft"_s},
        {u"totalCal1"_s, huge, u"99999 kcal"_s, u"99999 kcal"_s},
    };
    // The pointer to member chooses the column to compare with, so the same entries serve both
    // systems of units.
    const auto check = [&](QString Case::*expected) {
        for (const Case& one : cases) {
            enter(one.row, one.keys);
            EXPECT_EQ(shown(one.row), one.*expected) << one.row.toStdString();
        }
    };

    openWith(station);
    check(&Case::metric);
    EXPECT_EQ(range(u"bodyWeight"_s), u"20 kg - 199 kg"_s);

    pick(u"speedUnit"_s, text("UNIT_MPH"));
    pick(u"altitudeUnit"_s, text("ALTITUDE_FORMAT_FEET"));
    pick(u"weightUnit"_s, text("UNIT_LB"));
    // These three rows were not typed into by the check above, so they show the device's own
    // values converted.
    EXPECT_EQ(shown(u"totalDistance1"_s), u"3997 mi"_s);
    EXPECT_EQ(shown(u"homeAltitude1"_s), u"1378 ft"_s);
    EXPECT_EQ(shown(u"bodyWeight"_s), u"163 lb"_s);
    // The range is converted and rounded: 20 kg is 44.09 lb and becomes 44, 199 kg is 438.7 lb and
    // becomes 439.
    EXPECT_EQ(range(u"bodyWeight"_s), u"44 lb - 439 lb"_s);
    check(&Case::imperial);
}

TEST_F(EditingSettings, EditsAndTheResetOutlastTheScreenWithoutReachingTheDevice)
{
    openWith(gps);
    click(reveal(u"resetTotalsButton"_s));
    EXPECT_EQ(shown(u"totalDistance1"_s), u"0 km"_s);
    typeInto(u"homeAltitude1"_s, u"77"_s);

    goTo(ViewHandler::VIEW_DELETE_TRAININGS);
    goTo(ViewHandler::VIEW_DEVICE_SETTINGS);
    // The reset covers all totals, not just the distance read above, and it survives the change of
    // screens.
    EXPECT_EQ(shown(u"maximumAltitude1"_s), u"0 m"_s);
    EXPECT_EQ(shown(u"homeAltitude1"_s), u"77 m"_s);
    // Nothing was uploaded, so no image may have been written.
    EXPECT_TRUE(gps->writtenImages.empty());
}

class SettingsLooks : public SettingsJourney, public testing::WithParamInterface<std::tuple<const char*, bool>>
{
};

TEST_P(SettingsLooks, NoTextIsCutShort)
{
    // Set before openWith, so that the app starts in the phone layout. The lookup by type works
    // because the tuple holds just one bool.
    onPhone = std::get<bool>(GetParam());
    const auto station = sim::makeDockedComputer({});
    openWith(station, QString::fromLatin1(std::get<const char*>(GetParam())));
    // These rows are spread from the first to the last of the list, so that each part of the long
    // page is brought into view once.
    for (const QString& row : {u"language"_s, u"age"_s, u"homeAltitude1"_s, u"totalAltiUp2"_s, u"totalCal2"_s}) {
        reveal(row);
        shot(row);
    }
    usb().unplug(station);
    awaitItem(u"deviceNotConnected"_s);
    // The second family follows in the same run, and its upload and deletion are taken through
    // their stages from start to end.
    plugAndLoad(sim::makeGpsComputer({}));
    shot(u"gps"_s);

    tap(u"uploadBtn"_s);
    advance(2s);
    shot(u"uploading"_s);
    awaitItem(u"sucessfullContainer"_s);
    shot(u"uploaded"_s);

    goTo(ViewHandler::VIEW_DELETE_TRAININGS);
    shot(u"question"_s);
    tap(u"deleteButton"_s);
    shot(u"deleting"_s);
    awaitItem(u"deleteComplete"_s);
    shot(u"deleted"_s);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsLooks,
                         testing::Combine(testing::Values("en_US", "de_DE", "fr_FR", "pl_PL"), testing::Bool()),
                         [](const auto& test) {
                             // Four languages in two layouts make eight tests, such as de_DE and
                             // de_DE_phone. The suffix is made a std::string because two plain
                             // character pointers cannot be added.
                             return std::get<0>(test.param) + std::string(std::get<1>(test.param) ? "_phone" : "");
                         });

}  // namespace
}  // namespace kelvo
