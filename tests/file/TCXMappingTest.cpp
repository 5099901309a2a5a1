/*
 * Maps logs to TCX and checks the result in two ways. One test compares the complete text from
 * FileHandler::generateTCX, with escaping, number format and indentation; others build the
 * document with ActivityTCXMapper and pick out values by XPath. A further test requires the same
 * text from both. Each query maps the log afresh, so a test can change the log between checks.
 */
#include "ExportFixture.h"
#include "core/AppDescriptor.h"
#include "core/cache/ConfigCache.h"
#include "file/FileHandler.h"
#include "file/mapping/ActivityTCXMapper.h"
#include "model/device/UnitFactory.h"

#include <pugixml.hpp>

#include <sstream>

namespace kelvo {
namespace {

using testing::ElementsAre;

class TcxMapping : public ExportFixture
{
protected:
    /// The value of an XPath expression for each node that `nodes` selects.
    QStringList each(const char* nodes, const char* expression) const
    {
        const pugi::xml_document document = ActivityTCXMapper::generateXML(log);
        QStringList values;
        for (const pugi::xpath_node& node : document.select_nodes(nodes))
            values << QString::fromStdString(pugi::xpath_query(expression).evaluate_string(node));
        return values;
    }

    /// The elements without children that `nodes` selects, as "name=text" in document order.
    QString leaves(const QByteArray& nodes) const
    {
        // The predicate drops elements that have children, whose text would repeat that of their
        // leaves.
        return each(nodes + "[not(*)]", "concat(name(), '=', .)").join(u' ');
    }

    QStringList laps() const
    {
        // XPath counts from 1, so characters 15 to 19 of the start time are minutes and seconds,
        // like 46:40. The end is tracks x points: 1x5 is one track of five points, 0x0 a lap
        // without a track.
        return each("//Lap", "concat(substring(@StartTime, 15, 5), ' ', TotalTimeSeconds, 's ', DistanceMeters, 'm ',"
                             "count(Track), 'x', count(Track/Trackpoint))");
    }
};

TEST_F(TcxMapping, ALogWithoutMarkersIsOneLapOfItsOwnValues)
{
    AppDescriptor::getInstance().name = u"Tour & <Co>"_s;
    // What follows the first dot becomes one minor number: 1.4.2 gives 1 and 42.
    AppDescriptor::getInstance().versionNumber = u"1.4.2"_s;
    // The longitude must not turn into exponent notation like -1.25e-05. The 123.45 s lead from
    // 01:46:40 to 01:48:43 UTC, with the fraction dropped.
    ActivityEntry& entry = addEntry(123.45, 52.5, -0.0000125);
    entry.altitude = 350'000;
    entry.heartrate = 150;
    entry.cadence = 90;
    // The sum is not exactly 0.3. The text needs all 17 digits to give the same number back.
    entry.speed = 0.1 + 0.2;
    log.maximumSpeed = 12.5;
    log.averageSpeed = 10;
    log.calories = 30;
    log.averageHeartrate = 140;
    log.maximumHeartrate = 170;
    log.averageCadence = 85.9;

    const QString expected = uR"(<?xml version="1.0" encoding="UTF-8" standalone="no"?><TrainingCenterDatabase )"
                             R"(xmlns="%1/TrainingCenterDatabase/v2" xmlns:extv2="%1/ActivityExtension/v2" )"
                             R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                             R"(xsi:schemaLocation="%1/ActivityExtension/v1 %1/ActivityExtensionv1.xsd )"
                             R"(%1/TrainingCenterDatabase/v2 %1/TrainingCenterDatabasev2.xsd">
  <Activities>
    <Activity Sport="Biking">
      <Id>2021-09-08T01:46:40Z</Id>
      <Lap StartTime="2021-09-08T01:46:40Z">
        <TotalTimeSeconds>123.45</TotalTimeSeconds>
        <DistanceMeters>1234.5</DistanceMeters>
        <MaximumSpeed>12.5</MaximumSpeed>
        <Calories>30</Calories>
        <AverageHeartRateBpm xsi:type="HeartRateInBeatsPerMinute_t">
          <Value>140</Value>
        </AverageHeartRateBpm>
        <MaximumHeartRateBpm xsi:type="HeartRateInBeatsPerMinute_t">
          <Value>170</Value>
        </MaximumHeartRateBpm>
        <Intensity>Active</Intensity>
        <Cadence>85</Cadence>
        <TriggerMethod>Manual</TriggerMethod>
        <Track>
          <Trackpoint>
            <Time>2021-09-08T01:48:43Z</Time>
            <Position>
              <LatitudeDegrees>52.5</LatitudeDegrees>
              <LongitudeDegrees>-0.0000125</LongitudeDegrees>
            </Position>
            <AltitudeMeters>350</AltitudeMeters>
            <DistanceMeters>1234.5</DistanceMeters>
            <HeartRateBpm xsi:type="HeartRateInBeatsPerMinute_t">
              <Value>150</Value>
            </HeartRateBpm>
            <Cadence>90</Cadence>
            <Extensions>
              <extv2:TPX>
                <extv2:Speed>0.30000000000000004</extv2:Speed>
              </extv2:TPX>
            </Extensions>
          </Trackpoint>
        </Track>
        <Notes />
      </Lap>
      <Creator xsi:type="Device_t">
        <Name>%2</Name>
        <UnitId>4294967295</UnitId>
        <ProductID>65535</ProductID>
        <Version>
          <VersionMajor>0</VersionMajor>
          <VersionMinor>0</VersionMinor>
        </Version>
      </Creator>
    </Activity>
  </Activities>
  <Author xsi:type="Application_t">
    <Name>Tour &amp; &lt;Co&gt;</Name>
    <Build>
      <Version>
        <VersionMajor>1</VersionMajor>
        <VersionMinor>42</VersionMinor>
        <BuildMajor>0</BuildMajor>
        <BuildMinor>0</BuildMinor>
      </Version>
      <Type>Release</Type>
      <Time>Sep 1 2015, 14:19:54</Time>
    </Build>
    <LangID>EN</LangID>
    <PartNumber>XXX-XXXXX-XX</PartNumber>
  </Author>
</TrainingCenterDatabase>
)"_s;
    EXPECT_EQ(FileHandler::generateTCX(log).toStdString(),
              expected.arg(u"http://www.garmin.com/xmlschemas"_s, UnitFactory::formatUnit(Unit::R9GPS)).toStdString());
}

TEST_F(TcxMapping, LapMarkersSplitTheEntriesAndNoneIsLost)
{
    for (const int seconds : {0, 5, 10, 15, 20})
        addEntry(seconds);
    // A pause neither splits the ride nor adds its 60 s: the lap keeps 20 s.
    addMarker(MarkerType::PAUSE, 5).duration = 6000;
    EXPECT_THAT(laps(), ElementsAre(u"46:40 20s 200m 1x5"_s));

    // The entry at 10 s belongs to the lap that ends there. What comes after the last marker forms
    // a lap of its own, here 15 and 20.
    addMarker(MarkerType::AUTO_LAP, 10);
    EXPECT_THAT(laps(), ElementsAre(u"46:40 10s 100m 1x3"_s, u"46:50 10s 100m 1x2"_s));

    addMarker(MarkerType::LAP, 30);
    addMarker(MarkerType::LAP, 10);
    // In time order the markers stand at 10, 10 and 30. The second at 10 spans nothing and has no
    // track. The last counts to its own time and distance, 30 - 10 = 20 s and 300 - 100 = 200 m,
    // though the entries end at 20.
    EXPECT_THAT(laps(), ElementsAre(u"46:40 10s 100m 1x3"_s, u"46:50 0s 0m 0x0"_s, u"46:50 20s 200m 1x2"_s));
}

TEST_F(TcxMapping, TheTextOfSeveralLapsIsThatOfTheDocument)
{
    // The name looks like an empty track point with its indentation. It must come out as the
    // author's escaped text and not be taken for an element.
    AppDescriptor::getInstance().name = u"          <Trackpoint />\n"_s;
    for (const int seconds : {0, 5, 10, 15, 20})
        addEntry(seconds, 48, 9);
    for (const int seconds : {5, 5, 10})
        addMarker(MarkerType::LAP, seconds);

    std::ostringstream document;
    ActivityTCXMapper::generateXML(log).print(document, "  ");
    const QByteArray text = FileHandler::generateTCX(log);
    // print writes no XML declaration, so the comparison starts behind that of the text.
    EXPECT_EQ(text.mid(text.indexOf("?>") + 2).toStdString(), document.str());
}

TEST_F(TcxMapping, WhatIsNotDefinedOrMeansNoSignalIsLeftOut)
{
    addEntry(0);
    // One coordinate of 0 is a real place here; just 0/0 counts as no signal.
    addEntry(5, 0, 9);
    // Made without the factory, so none of its values is flagged as defined. Its time of 0 puts it
    // in the first lap, and the time is written all the same.
    ActivityEntry& undefined = log.entries.emplace_back();
    undefined.latitude = undefined.altitude = undefined.heartrate = undefined.speed = undefined.power = 1;
    Marker& lap = addMarker(MarkerType::LAP, 5);
    lap.calories = lap.maximumSpeed = lap.averageHeartrate = 1;
    // A flag without a value and a value without its flag are both left out. Calories stay, but as
    // 0.
    lap.averageSpeedDefined = lap.maximumHeartrateDefined = true;

    EXPECT_EQ(leaves("//Trackpoint[1]//*"), u"Time=2021-09-08T01:46:40Z AltitudeMeters=0 DistanceMeters=0 Cadence=0"_s);
    EXPECT_EQ(leaves("//Trackpoint[2]/Position/*"), u"LatitudeDegrees=0 LongitudeDegrees=9"_s);
    EXPECT_EQ(leaves("//Trackpoint[3]//*"), u"Time=2021-09-08T01:46:40Z"_s);
    EXPECT_THAT(each("//Lap/*", "name()"), ElementsAre(u"TotalTimeSeconds"_s, u"DistanceMeters"_s, u"Calories"_s,
                                                       u"Intensity"_s, u"TriggerMethod"_s, u"Track"_s, u"Notes"_s));
    EXPECT_EQ(leaves("//Calories"), u"Calories=0"_s);
}

TEST_F(TcxMapping, StepsAreCountedForEachLap)
{
    for (const auto& [seconds, steps] : {std::pair{0, 80}, {5, 91}, {10, 70}}) {
        ActivityEntry& entry = addEntry(seconds);
        entry.steps = steps;
        entry.power = 200;
        entry.stepsDefined = entry.powerDefined = true;
    }
    addEntry(15);
    Marker& lap = addMarker(MarkerType::LAP, 5);
    lap.averageSpeed = 3;
    lap.maximumCadence = 100;
    lap.averagePower = 150;
    lap.maximumPower = 250;
    lap.averageSpeedDefined = lap.maximumCadenceDefined = lap.averagePowerDefined = lap.maximumPowerDefined = true;
    addMarker(MarkerType::LAP, 10);

    // Lap 1 holds the entries at 0 and 5 s: 80 + 91 = 171 steps, 171 / 2 = 85.5 on average, at
    // most 91.
    EXPECT_EQ(
        leaves("//Lap[1]/Extensions/extv2:LX/*").remove(u"extv2:"_s),
        u"AvgSpeed=3 MaxBikeCadence=100 AvgRunCadence=85.5 MaxRunCadence=91 Steps=171 AvgWatts=150 MaxWatts=250"_s);
    EXPECT_EQ(leaves("//Lap[2]//extv2:TPX/*"), u"extv2:RunCadence=70 extv2:Watts=200"_s);
    EXPECT_EQ(leaves("//Lap[2]//extv2:Steps"), u"extv2:Steps=70"_s);
    // The entry at 15 s has no steps, so there is no average, while the sum and the maximum are 0
    // instead of carrying over from lap 2.
    EXPECT_EQ(leaves("//Lap[3]//extv2:LX/*"), u"extv2:MaxRunCadence=0 extv2:Steps=0"_s);
}

TEST_F(TcxMapping, TheCreatorNeedsAUnitAndTheAuthorFollowsTheLanguage)
{
    // The log does not keep the unit alive, so dropping the fixture's pointer takes it from the
    // log as well.
    unit.reset();
    ConfigCache::getInstance().setValue(u"language"_s, u"de_DE"_s);
    EXPECT_THAT(each("//Activity/*", "name()"), ElementsAre(u"Id"_s, u"Lap"_s));
    EXPECT_EQ(leaves("//LangID"), u"LangID=DE"_s);
}

}  // namespace
}  // namespace kelvo
