/*
 * Builds a training log's TCX tree in two stages, so that a long log can be printed without
 * holding its trackpoints in memory. The outline comes first: root, activity, laps with empty
 * tracks, creator and author, together with a list that pairs each empty track with its span of
 * log entries. One public method then fills the tracks in the tree, and the other prints the
 * outline and slips the trackpoints in one by one. The spans point into the log's own entries, so
 * the log must stay unchanged until the trackpoints are made. Elements are appended in the order
 * of the calls, which the schema prescribes.
 */
#include "file/mapping/ActivityTCXMapper.h"

#include "core/AppDescriptor.h"
#include "core/cache/ConfigCache.h"
#include "core/language/LanguageManager.h"
#include "core/utils/ISO8601Util.h"
#include "core/utils/Numbers.h"
#include "file/mapping/LogTimeline.h"
#include "file/mapping/XmlBuilding.h"
#include "model/device/Unit.h"
#include "model/device/UnitFactory.h"
#include "model/device/activity/Activity.h"
#include "model/device/marker/Marker.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

using namespace xml;

namespace {

using Entries = std::span<const ActivityEntry>;

constexpr const char* TCX_NAMESPACE = "http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2";
// Bound to the prefix extv2 on the root. The element names given to Extension carry that prefix as
// plain text, so the two must agree.
constexpr const char* EXTENSION_NAMESPACE = "http://www.garmin.com/xmlschemas/ActivityExtension/v2";
constexpr const char* SCHEMA_INSTANCE_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";
// Pairs of a namespace and the place of its schema, separated by blanks. Each piece but the last
// therefore ends in a blank.
constexpr const char* SCHEMA_LOCATION = "http://www.garmin.com/xmlschemas/ActivityExtension/v1 "
                                        "http://www.garmin.com/xmlschemas/ActivityExtensionv1.xsd "
                                        "http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2 "
                                        "http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd";

// The xsi prefix works only because addOutline declares it on the root. Creator and Author need
// the type, since the schema declares them with an abstract one.
Node addTyped(Node parent, const char* name, const char* schemaType)
{
    const Node element = add(parent, name);
    setAttribute(element, "xsi:type", schemaType);
    return element;
}

// A heart rate of 0 counts as no reading, so it leaves no element even when it is flagged as
// defined.
void addHeartRate(Node parent, const char* name, bool defined, double heartRate)
{
    if (defined && heartRate > 0)
        addNumber(addTyped(parent, name, "HeartRateInBeatsPerMinute_t"), "Value", heartRate);
}

/// The extension element of a lap or a trackpoint, which comes into being with its first value.
class Extension
{
public:
    // Appends nothing yet. The name is kept as a bare pointer, so it has to outlive this object,
    // as a string literal does.
    Extension(Node parent, const char* name) : _parent(parent), _name(name) {}

    void addIf(bool condition, const char* name, double number)
    {
        if (!condition)
            return;
        // The handle is null until the first value that passes its condition, so a parent without
        // such values gets no empty Extensions element. Extensions lands behind whatever the
        // parent holds by then, so the parent's other children must be added first.
        if (_element.empty())
            _element = add(add(_parent, "Extensions"), _name);
        addNumber(_element, name, number);
    }

private:
    Node _parent;
    const char* _name;
    Node _element;
};

// A training time of 1500 hundredths gives a moment 15,000 ms after the start of the log.
QString timeText(const LogTimeline& timeline, double trainingTime)
{
    const auto milliseconds = toInteger<qint64>(timeline.millisecondsSince1970(trainingTime));
    return ActivityTCXMapper::formatDate(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC));
}

// Used for the tree and for the printed form alike, so both hold the same trackpoints. The schema
// fixes the order of the children, with the extension last.
void fillTrackpoint(Node point, const ActivityEntry& entry, const LogTimeline& timeline)
{
    add(point, "Time", timeText(timeline, entry.trainingTimeAbsolute));
    // Without a satellite fix the device records 0°, 0°.
    if (entry.latitudeDefined && (entry.latitude != 0 || entry.longitude != 0)) {
        // A single zero is still a place: 0° latitude with 9° longitude, on the equator, gets its
        // position.
        const Node position = add(point, "Position");
        addNumber(position, "LatitudeDegrees", entry.latitude);
        addNumber(position, "LongitudeDegrees", entry.longitude);
    }
    // The model keeps altitudes in millimetres, so 250,000 becomes 250 m.
    if (entry.altitudeDefined)
        addNumber(point, "AltitudeMeters", entry.altitude * 0.001);
    if (entry.distanceDefined)
        addNumber(point, "DistanceMeters", entry.distanceAbsolute);
    addHeartRate(point, "HeartRateBpm", entry.heartrateDefined, entry.heartrate);
    if (entry.cadenceDefined)
        addNumber(point, "Cadence", entry.cadence);

    Extension extension(point, "extv2:TPX");
    extension.addIf(entry.speedDefined && entry.speed > 0, "extv2:Speed", entry.speed);
    extension.addIf(entry.stepsDefined, "extv2:RunCadence", entry.steps);
    extension.addIf(entry.powerDefined, "extv2:Watts", entry.power);
}

/// A track whose trackpoints are still to be made.
struct EmptyTrack
{
    // A handle into the outline's tree, usable only while that document lives.
    Node element;
    Entries entries;
};

/// The steps of a lap's trackpoints, in whole numbers.
struct StepCount
{
    // Entries without steps are left out of the sum and of the count, so they don't pull the
    // average down. Each value is cut to a whole number before it is added: 80.7 and 82.9 give a
    // sum of 162, a maximum of 82 and, over 2 entries, an average of 81.
    explicit StepCount(Entries entries)
    {
        for (const ActivityEntry& entry : entries) {
            if (!entry.stepsDefined)
                continue;
            stepsPerLap += std::trunc(entry.steps);
            stepsMaxPerMin = std::max(stepsMaxPerMin, std::trunc(entry.steps));
            ++entriesPerLap;
        }
    }

    double stepsPerLap = 0;
    double stepsMaxPerMin = 0;
    int entriesPerLap = 0;
};

/// Appends the laps of a log one after the other, each beginning where the last one ended.
class LapWriter
{
public:
    // The first entry alone decides whether the laps of this log get step values. The check for an
    // empty log comes first because front() needs an element.
    LapWriter(const Activity& log, Node activity)
        : _timeline(log),
          _activity(activity),
          _unwritten(log.entries),
          _hasSteps(!log.entries.empty() && log.entries.front().stepsDefined)
    {
    }

    /// Closes a lap over the entries up to the marker's time.
    void closeLap(const Marker& marker)
    {
        // An entry at exactly the marker's time still belongs to the lap being closed. With
        // entries at 5900, 6000 and 6100 and a marker at 6000, the first two go into this lap and
        // the third waits for the next. This works only if the markers come in order of time. A
        // second marker at 6000 would find no entries left for it and close a lap of 0 seconds
        // without a track.
        const auto later = std::ranges::find_if(_unwritten, [&marker](const ActivityEntry& entry) {
            return entry.trainingTimeAbsolute > marker.trainingTimeAbsolute;
        });
        addLap(marker, {_unwritten.begin(), later});
    }

    /// Closes one more lap if the ride went on after its last lap marker.
    void closeLastLap()
    {
        // Nothing is left when the last lap marker lies at or after the last entry.
        if (_unwritten.empty())
            return;
        Marker end;
        // The maximum keeps the lap's time and distance from turning negative. If the lap starts
        // at 5000 m and the last entry holds a distance of 0, the lap gets 0 m, not -5000 m.
        end.trainingTimeAbsolute = std::max(_unwritten.back().trainingTimeAbsolute, _lapStartTime);
        end.distanceAbsolute = std::max(_unwritten.back().distanceAbsolute, _lapStartDistance);
        addLap(end, _unwritten);
    }

    // In the order of the laps in the document, which printXML relies on. A lap without entries
    // has no item here.
    const std::vector<EmptyTrack>& tracks() const { return _tracks; }

private:
    // The entries must be the front part of the unwritten ones, because the end of this method
    // drops as many from there. The start time and distance still describe this lap until the last
    // lines move them on to the next.
    void addLap(const Marker& marker, Entries entries)
    {
        const Node lap = add(_activity, "Lap");
        setAttribute(lap, "StartTime", timeText(_timeline, _lapStartTime).toUtf8().constData());
        // Markers count from the start of the log, so the lap is the difference to where the last
        // one ended. From 6000 to 9050 hundredths makes 30.5 seconds.
        addNumber(lap, "TotalTimeSeconds", (marker.trainingTimeAbsolute - _lapStartTime) * 0.01);
        addNumber(lap, "DistanceMeters", marker.distanceAbsolute - _lapStartDistance);
        if (marker.maximumSpeedDefined)
            addNumber(lap, "MaximumSpeed", marker.maximumSpeed);
        // The schema demands this element in every lap, so undefined calories are written as 0,
        // not left out.
        addNumber(lap, "Calories", marker.caloriesDefined ? marker.calories : 0);
        addHeartRate(lap, "AverageHeartRateBpm", marker.averageHeartrateDefined, marker.averageHeartrate);
        addHeartRate(lap, "MaximumHeartRateBpm", marker.maximumHeartrateDefined, marker.maximumHeartrate);
        add(lap, "Intensity", "Active");
        // The schema takes whole numbers for the cadence, while an average may have a fraction.
        if (marker.averageCadenceDefined)
            addNumber(lap, "Cadence", toInteger<int>(marker.averageCadence));
        add(lap, "TriggerMethod", "Manual");
        // The schema allows no track without a trackpoint.
        if (!entries.empty())
            _tracks.push_back({add(lap, "Track"), entries});
        add(lap, "Notes");
        addLapExtension(lap, marker, StepCount(entries));

        _unwritten = _unwritten.subspan(entries.size());
        _lapStartTime = marker.trainingTimeAbsolute;
        _lapStartDistance = marker.distanceAbsolute;
    }

    void addLapExtension(Node lap, const Marker& marker, const StepCount& steps) const
    {
        Extension extension(lap, "extv2:LX");
        extension.addIf(marker.averageSpeedDefined && marker.averageSpeed > 0, "extv2:AvgSpeed", marker.averageSpeed);
        extension.addIf(marker.maximumCadenceDefined, "extv2:MaxBikeCadence", marker.maximumCadence);
        // Guards the division: a lap may have no entry with steps although the log has them. Its
        // maximum and its sum are then still written, as 0.
        if (steps.entriesPerLap > 0)
            extension.addIf(_hasSteps, "extv2:AvgRunCadence", steps.stepsPerLap / steps.entriesPerLap);
        extension.addIf(_hasSteps, "extv2:MaxRunCadence", steps.stepsMaxPerMin);
        extension.addIf(_hasSteps, "extv2:Steps", steps.stepsPerLap);
        extension.addIf(marker.averagePowerDefined, "extv2:AvgWatts", marker.averagePower);
        extension.addIf(marker.maximumPowerDefined, "extv2:MaxWatts", marker.maximumPower);
    }

    LogTimeline _timeline;
    Node _activity;
    std::vector<EmptyTrack> _tracks;
    Entries _unwritten;
    bool _hasSteps;
    double _lapStartTime = 0;
    double _lapStartDistance = 0;
};

/// The marker of the one lap of a log that has none.
Marker wholeLogMarker(const Activity& log)
{
    Marker marker;
    // The only lap starts at 0, so the totals of the log serve as its absolute time and distance.
    marker.trainingTimeAbsolute = log.trainingTime;
    marker.distanceAbsolute = log.distance;
    marker.maximumSpeed = log.maximumSpeed;
    marker.maximumSpeedDefined = log.maximumSpeedDefined;
    marker.calories = log.calories;
    marker.caloriesDefined = log.caloriesDefined;
    marker.averageHeartrate = log.averageHeartrate;
    marker.averageHeartrateDefined = log.averageHeartrateDefined;
    marker.maximumHeartrate = log.maximumHeartrate;
    marker.maximumHeartrateDefined = log.maximumHeartrateDefined;
    marker.averageCadence = log.averageCadence;
    marker.averageCadenceDefined = log.averageCadenceDefined;
    return marker;
}

// A pause marker closes no lap, so the entries around it stay in the running one. A log with
// nothing but pause markers gets neither the whole-log lap nor a marker's lap, and its entries all
// end up in the lap made by closeLastLap.
std::vector<EmptyTrack> addLaps(Node activity, const Activity& log)
{
    LapWriter laps(log, activity);
    if (log.markerList.empty())
        laps.closeLap(wholeLogMarker(log));
    for (const Marker* marker : LogTimeline::markersInTimeOrder(log)) {
        if (marker->type != MarkerType::PAUSE)
            laps.closeLap(*marker);
    }
    laps.closeLastLap();
    // Copies the list, as the writer ends here. The copied spans still point into the log.
    return laps.tracks();
}

// Only the name depends on the device. The ids and the version are the same fixed texts for every
// unit.
void addCreator(Node activity, const Unit& unit)
{
    const Node creator = addTyped(activity, "Creator", "Device_t");
    add(creator, "Name", UnitFactory::formatUnit(unit.type));
    add(creator, "UnitId", "4294967295");
    add(creator, "ProductID", "65535");
    const Node version = add(creator, "Version");
    add(version, "VersionMajor", "0");
    add(version, "VersionMinor", "0");
}

void addAuthor(Node root)
{
    const AppDescriptor& app = AppDescriptor::getInstance();
    const Node author = addTyped(root, "Author", "Application_t");
    add(author, "Name", app.name);
    const Node build = add(author, "Build");
    const Node version = add(build, "Version");
    // The first part is the major number, and the next two are joined into the minor one: 7.12.3
    // gives 7 and 123. A fourth part would be dropped.
    add(version, "VersionMajor", app.versionNumber.section(u'.', 0, 0));
    add(version, "VersionMinor", app.versionNumber.section(u'.', 1, 2).remove(u'.'));
    add(version, "BuildMajor", "0");
    add(version, "BuildMinor", "0");
    add(build, "Type", "Release");
    add(build, "Time", "Sep 1 2015, 14:19:54");
    // Keeps just the language of a locale, so de_DE becomes DE.
    add(author, "LangID", ConfigCache::getInstance().getValue(u"language"_s, LanguageManager::EN_US).left(2).toUpper());
    add(author, "PartNumber", "XXX-XXXXX-XX");
}

/// Builds all of the document but its trackpoints.
std::vector<EmptyTrack> addOutline(Node document, const Activity& log)
{
    // Checked before anything is added, because the activity's id and the times of laps and
    // trackpoints are all reckoned from this date.
    if (!log.startDate.isValid())
        throw std::invalid_argument("The log has no start date.");

    const Node root = add(document, "TrainingCenterDatabase");
    setAttribute(root, "xmlns", TCX_NAMESPACE);
    setAttribute(root, "xmlns:extv2", EXTENSION_NAMESPACE);
    setAttribute(root, "xmlns:xsi", SCHEMA_INSTANCE_NAMESPACE);
    setAttribute(root, "xsi:schemaLocation", SCHEMA_LOCATION);

    const Node activity = add(add(root, "Activities"), "Activity");
    setAttribute(activity, "Sport", "Biking");
    add(activity, "Id", ActivityTCXMapper::formatDate(log.startDate));
    std::vector<EmptyTrack> tracks = addLaps(activity, log);
    // The log holds its unit weakly. If the unit is gone, the document has no Creator.
    if (const auto unit = log.unit.lock())
        addCreator(activity, *unit);
    addAuthor(root);
    return tracks;
}

}  // namespace

pugi::xml_document ActivityTCXMapper::generateXML(const Activity& log)
{
    const LogTimeline timeline(log);
    pugi::xml_document document;
    // The list returned by addOutline lives until the loop ends, and its handles point into the
    // document being filled.
    for (const auto& [track, entries] : addOutline(document, log)) {
        for (const ActivityEntry& entry : entries)
            fillTrackpoint(add(track, "Trackpoint"), entry, timeline);
    }
    return document;
}

void ActivityTCXMapper::printXML(const Activity& log, pugi::xml_writer& writer)
{
    // The level of a trackpoint below TrainingCenterDatabase, Activities, Activity, Lap and Track.
    // It has to follow any change in that nesting, or the mark would no longer match its line in
    // the outline and the trackpoints would be indented wrongly.
    constexpr unsigned TRACKPOINT_DEPTH = 5;
    const LogTimeline timeline(log);
    pugi::xml_document outline;
    const std::vector<EmptyTrack> tracks = addOutline(outline, log);

    // An empty trackpoint marks the line of the outline where the real ones go. No text can look like it, since a
    // text has its angle brackets escaped.
    std::string mark;
    // Each track gives the same text, so one string is enough. Without tracks it stays empty, but
    // then the loop below doesn't run and the outline is written in one piece.
    for (const EmptyTrack& track : tracks)
        mark = printed(add(track.element, "Trackpoint"), TRACKPOINT_DEPTH);

    const std::string outlineText = printed(outline);
    std::string_view rest = outlineText;
    pugi::xml_document point;
    for (const EmptyTrack& track : tracks) {
        // Tracks and marks come in the same order, so the first mark in the rest belongs to this
        // track. Cutting it off along with the text before it lets the next search find the next
        // track's mark.
        const std::size_t beforeMark = rest.find(mark);
        writer.write(rest.data(), beforeMark);
        rest.remove_prefix(beforeMark + mark.size());
        for (const ActivityEntry& entry : track.entries) {
            // Drops the previous trackpoint, which would otherwise stay in the document and be
            // printed again as its first child.
            point.reset();
            fillTrackpoint(add(point, "Trackpoint"), entry, timeline);
            print(point.first_child(), writer, TRACKPOINT_DEPTH);
        }
    }
    writer.write(rest.data(), rest.size());
}

QString ActivityTCXMapper::formatDate(const QDateTime& date)
{
    return ISO8601Util::formatExtendedDateTime(date);
}

}  // namespace kelvo
