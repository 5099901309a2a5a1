/*
 * Follows the device model from a unit down to a single marker. The factory turns a docking
 * station's code into a unit, the unit shapes an activity log, and the log passes its defined
 * flags on to its entries and markers. Settings and totals are reached by property name, and a
 * written value is converted to the property's own type. The fixture's clock supplies the date of
 * new settings and of a GPS reset.
 */
#include "model/device/UnitFactory.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/UnitR9GPS.h"
#include "model/device/activity/ActivityFactory.h"
#include "model/device/marker/MarkerFactory.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/settings/SettingsR9GPS.h"
#include "model/device/totalvalues/TotalsR41WLX.h"
#include "model/device/totalvalues/TotalsR9GPS.h"
#include "support/RunFixture.h"

#include <memory>

namespace kelvo {
namespace {

using DeviceModel = RunFixture;

TEST_F(DeviceModel, AStationsTypeIsNotItsUnitsTypeCode)
{
    // The factory looks units up by the docking station's code, while formatUnit and hashtag want
    // the unit's own type. R41WLX and R4.1WLX differ, so a mix-up shows here; for R9GPS both codes
    // are the same text.
    const auto wireless = UnitFactory::createUnitFromDSType(u"R41WLX"_s);
    ASSERT_TRUE(wireless);
    EXPECT_EQ(wireless->type, u"R4.1WLX"_s);
    EXPECT_EQ(wireless->as<IDSFirmwareUpdateSupported>()->dockingStationType(), u"R41WLX"_s);
    EXPECT_FALSE(wireless->offers<IAgpsSupported>());
    EXPECT_TRUE(UnitFactory::createUnitFromDSType(u"R9GPS"_s)->offers<IAgpsSupported>());
    EXPECT_FALSE(UnitFactory::createUnitFromDSType(u"R4.1WLX"_s));

    EXPECT_EQ(UnitFactory::formatUnit(u"R4.1WLX"_s), u"Kelvo R4.1 WLX"_s);
    EXPECT_EQ(UnitFactory::hashtag(u"R9GPS"_s), u"#KelvoR9GPS"_s);
    EXPECT_EQ(UnitFactory::formatUnit(u"R41WLX"_s), QString());
    EXPECT_EQ(UnitFactory::hashtag(u"r9gps"_s), QString());
}

TEST_F(DeviceModel, AUnitsIdentifierTellsDevicesApart)
{
    UnitR9GPS first;
    UnitR9GPS second;
    UnitR41WLX wireless;
    EXPECT_EQ(first.GUID(), QString());
    // Giving both models serial 1 shows that the identifier depends on the model too. Without a
    // serial number it stays empty.
    first.serialNumber = wireless.serialNumber = u"1"_s;
    second.serialNumber = u"2"_s;
    EXPECT_NE(first.GUID(), second.GUID());
    EXPECT_NE(first.GUID(), wireless.GUID());
}

TEST_F(DeviceModel, PropertiesAreWrittenByNameInTheirOwnType)
{
    SettingsR41WLX settings;
    // The fraction is cut towards zero: rounding or flooring -304'495.9 would give -304'496.
    EXPECT_TRUE(settings.setProperty(u"homeAltitude1", -304'495.9));
    EXPECT_EQ(settings.homeAltitude1, -304'495);
    settings.setProperty(u"tireSize1", 0);
    EXPECT_EQ(settings.tireSize1, u"0"_s);
    settings.setProperty(u"wheelSize1", 4500);
    EXPECT_EQ(settings.property(u"wheelSize1"), QVariant(4500));
    settings.setProperty(u"highLimitMin", 200);
    EXPECT_EQ(settings.highLimitMin, 200);
    EXPECT_EQ(settings.property(u"date").toDateTime(), clock.now());

    TotalsR9GPS totals;
    // The value lies above 2'147'483'647, so a detour through a signed 32-bit int would lose it
    // before it reached the counter.
    totals.setProperty(u"totalTrainingTime1", 3'599'999'900.7);
    EXPECT_EQ(totals.totalTrainingTime1, totals.totalTrainingTime1Max);
}

TEST_F(DeviceModel, BoundsAndTheOtherFamilysPropertiesCannotBeWritten)
{
    SettingsR9GPS gps;
    // Bounds can be read by name, but a write is refused and leaves them unchanged. A property of
    // an interface the settings don't offer is refused too, and reads as an invalid QVariant.
    EXPECT_FALSE(gps.setProperty(u"actualAltitudeMax", 1));
    EXPECT_EQ(gps.property(u"actualAltitudeMax"), QVariant(4'999'000));
    EXPECT_FALSE(gps.offers<IWeightUnit>());
    EXPECT_FALSE(gps.setProperty(u"weightUnit", u"kg"_s));
    EXPECT_FALSE(gps.property(u"weightUnit").isValid());
    EXPECT_EQ(gps.property(u"airPressureEditable"), QVariant(false));
    EXPECT_EQ(SettingsR41WLX().property(u"airPressureEditable"), QVariant(true));
}

TEST_F(DeviceModel, AResetClearsEveryCounterAndDatesTheGpsTotals)
{
    const QStringList counters =
        u"totalDistance totalDistanceUp totalDistanceDown totalTrainingTime totalAltiUp totalAltiDown maximumAltitude totalCal"_s
            .split(u' ');
    for (const QString& counter : counters) {
        for (const QString& name : {counter + u'1', counter + u'2'}) {
            TotalsR41WLX totals;
            ASSERT_TRUE(totals.setProperty(name, 7));
            totals.reset();
            EXPECT_EQ(totals.property(name).toDouble(), 0) << name.toStdString();
        }
    }

    TotalsR9GPS gps;
    gps.reset();
    EXPECT_EQ(gps.maximumAltitude1, 0);
    EXPECT_EQ(gps.resetDate, clock.now());
}

TEST_F(DeviceModel, ALogDefinesWhatItsFamilyRecords)
{
    const auto gps = std::make_shared<UnitR9GPS>();
    const auto gpsLog = ActivityFactory::createActivityFromUnitType(gps);
    EXPECT_EQ(gpsLog->samplingRate, 5);
    EXPECT_TRUE(gpsLog->maximumAltitudeDefined);
    EXPECT_FALSE(gpsLog->maximumCadenceDefined);
    EXPECT_TRUE(ActivityFactory::createLogEntryFromLog(*gpsLog).longitudeDefined);

    const auto wireless = std::make_shared<UnitR41WLX>();
    const auto wirelessLog = ActivityFactory::createActivityFromUnitType(wireless);
    EXPECT_FALSE(wirelessLog->maximumAltitudeDefined);
    EXPECT_TRUE(wirelessLog->maximumCadenceDefined);
    EXPECT_TRUE(ActivityFactory::createLogEntryFromLog(*wirelessLog).heartrateDefined);
    EXPECT_FALSE(ActivityFactory::createLogEntryFromLog(*wirelessLog).latitudeDefined);

    // A plain Unit belongs to neither family, so its log defines no distance, and neither do
    // entries and markers made from that log.
    const auto unknown = std::make_shared<Unit>();
    const auto unknownLog = ActivityFactory::createActivityFromUnitType(unknown);
    EXPECT_FALSE(unknownLog->distanceDefined);
    EXPECT_FALSE(ActivityFactory::createLogEntryFromLog(*unknownLog).distanceDefined);
    EXPECT_FALSE(MarkerFactory::createMarkerFromLog(*unknownLog).distanceDefined);
}

TEST_F(DeviceModel, TheLastMarkerOfATypeIsFoundOrMadeUp)
{
    const auto unit = std::make_shared<UnitR9GPS>();
    const auto log = ActivityFactory::createActivityFromUnitType(unit);
    for (const QString& type : {MarkerType::PAUSE, MarkerType::LAP, MarkerType::PAUSE}) {
        // The reference is used within one pass, before the list can grow again. The number is the
        // size after the insertion, which gives pause 1, lap 2 and pause 3.
        Marker& marker = log->markerList.emplace_back(MarkerFactory::createMarkerFromLog(*log));
        marker.type = type;
        marker.number = static_cast<int>(log->markerList.size());
    }

    EXPECT_EQ(MarkerFactory::getLastMarker(*log, MarkerType::PAUSE).number, 3);
    EXPECT_EQ(MarkerFactory::getLastMarker(*log, MarkerType::LAP).number, 2);
    EXPECT_EQ(MarkerFactory::getLastMarker(*log).number, 3);
    // No marker has this type, so a new one with number 0 is returned. It still takes its defined
    // flags and its log reference from the log.
    const Marker madeUp = MarkerFactory::getLastMarker(*log, MarkerType::AUTO_LAP);
    EXPECT_EQ(madeUp.number, 0);
    EXPECT_TRUE(madeUp.distanceAbsoluteDefined);

    const Activity other;
    EXPECT_EQ(Marker::copyMarker(madeUp).logReference, log.get());
    EXPECT_EQ(Marker::copyMarker(madeUp, &other).logReference, &other);
}

}  // namespace
}  // namespace kelvo
