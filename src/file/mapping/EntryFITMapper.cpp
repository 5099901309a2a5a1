/*
 * Writes log entries and markers as FIT records, and reads records back into entries. Reading is
 * driven by one table that pairs a field's name with the value and the flag it fills, while
 * writing sets the fields one by one. Each record read also leaves its flags in a shared
 * collection. Copying that collection to the log therefore makes sense only after the last record
 * has been read.
 */
#include "file/mapping/EntryFITMapper.h"

#include "file/mapping/FITMapping.h"
#include "fit/FITFileEncoder.h"
#include "model/device/activity/Activity.h"

#include <QStringView>

#include <array>

namespace kelvo {

using namespace fitMapping;

namespace {

/// Where a field of a record goes in an entry.
struct EntryValue
{
    QStringView fieldName;
    double DataDefinition::*value;
    bool DataDefinition::*defined;
    /// From the field's unit to the model's.
    double factor = 1;
};

// The conversion is a plain scaling, so the result for one semicircle serves as the factor for any
// number of them.
constexpr double DEGREES_PER_SEMICIRCLE = fit::FitConverter::convertSemicirclesToDegree(1);

// A field that isn't listed here is neither read nor flagged. The factor undoes the conversion
// made on writing: an altitude of 250 m in the file becomes 250,000 mm in the entry.
constexpr std::array<EntryValue, 11> ENTRY_VALUES{{
    {u"position_lat", &DataDefinition::latitude, &DataDefinition::latitudeDefined, DEGREES_PER_SEMICIRCLE},
    {u"position_long", &DataDefinition::longitude, &DataDefinition::longitudeDefined, DEGREES_PER_SEMICIRCLE},
    {u"altitude", &DataDefinition::altitude, &DataDefinition::altitudeDefined, MILLIMETRES_PER_METRE},
    {u"heart_rate", &DataDefinition::heartrate, &DataDefinition::heartrateDefined},
    {u"cadence", &DataDefinition::cadence, &DataDefinition::cadenceDefined},
    {u"distance", &DataDefinition::distanceAbsolute, &DataDefinition::distanceAbsoluteDefined},
    {u"speed", &DataDefinition::speed, &DataDefinition::speedDefined},
    {u"power", &DataDefinition::power, &DataDefinition::powerDefined},
    {u"grade", &DataDefinition::incline, &DataDefinition::inclineDefined},
    {u"temperature", &DataDefinition::temperature, &DataDefinition::temperatureDefined},
    {u"calories", &DataDefinition::calories, &DataDefinition::caloriesDefined},
}};

}  // namespace

// Two messages are kept because a local number in FIT stands for one fixed set of fields, and a
// record with a position has two more.
EntryFITMapper::EntryFITMapper(const Activity& log)
    : _timeline(log),
      _recordMesgNoGPS(makeMesg<fit::RecordMesg>(MESG_RECORD_WITHOUT_GPS)),
      _recordMesgWidthGPS(makeMesg<fit::RecordMesg>(MESG_RECORD_WITH_GPS))
{
}

void EntryFITMapper::createRecordMesgFromEntry(const ActivityEntry& entry, fit::FITFileEncoder& encoder)
{
    // The message still holds the values of the entry before, so each of its fields must be set
    // anew here. The one without GPS never receives a position, and so can't carry a stale one.
    fit::RecordMesg& record = hasPosition(entry) ? _recordMesgWidthGPS : _recordMesgNoGPS;
    setTimeAndPosition(record, entry);
    record.setAltitude(entry.altitude / MILLIMETRES_PER_METRE);
    record.setHeartRate(entry.heartrate);
    record.setCadence(entry.cadence);
    record.setDistance(entry.distanceAbsolute);
    record.setSpeed(entry.speed);
    record.setPower(entry.power);
    record.setGrade(entry.incline);
    record.setTemperature(entry.temperature);
    record.setCalories(entry.calories);
    encoder.write(record);
}

// Has a local number of its own, since its set of fields is smaller than that of an entry's
// record.
void EntryFITMapper::createRecordMesgFromMarker(const Marker& marker, fit::FITFileEncoder& encoder) const
{
    auto record = makeMesg<fit::RecordMesg>(MESG_RECORD_OF_MARKER);
    setTimeAndPosition(record, marker);
    record.setDistance(marker.distanceAbsolute);
    encoder.write(record);
}

ActivityEntry EntryFITMapper::createEntryFromRecordMesg(const fit::RecordMesg& record)
{
    ActivityEntry entry;
    // A record without a timestamp still gives an entry, but its training time isn't flagged as
    // defined.
    if (const auto time = record.getTimestamp()) {
        entry.trainingTimeAbsolute = _timeline.trainingTimeAt(static_cast<double>(time->getDate().toMSecsSinceEpoch()));
        entry.trainingTimeAbsoluteDefined = true;
    }
    for (const auto& [fieldName, value, defined, factor] : ENTRY_VALUES) {
        const fit::Field* field = record.getField(fieldName);
        // A field may be present and yet hold no valid value, which shows in the missing text. Its
        // number must not reach the entry.
        const bool isValid = field != nullptr && field->getStringValue(0).has_value();
        if (!isValid)
            continue;
        entry.*value = field->getFloatValue(0) * factor;
        entry.*defined = true;
        // Gathers over all calls and is never cleared, so one mapper should serve just one log.
        _definedInAnyRecord.*defined = true;
    }
    return entry;
}

// Overwrites the flags, so an entry whose own record lacked a value is flagged too once another
// record has held it. The flag of the training time isn't in the table and stays as it was.
void EntryFITMapper::copyDefinedFlags(Activity& log) const
{
    for (ActivityEntry& entry : log.entries) {
        for (const EntryValue& value : ENTRY_VALUES)
            entry.*value.defined = _definedInAnyRecord.*value.defined;
    }
}

void EntryFITMapper::setTimeAndPosition(fit::RecordMesg& record, const DataDefinition& point) const
{
    record.setTimestamp(timeAt(_timeline, point.trainingTimeAbsolute));
    // The same test that chose the message for an entry, so the fields always fit its local
    // number.
    if (hasPosition(point)) {
        record.setPositionLat(semicircles(point.latitude));
        record.setPositionLong(semicircles(point.longitude));
    }
}

}  // namespace kelvo
