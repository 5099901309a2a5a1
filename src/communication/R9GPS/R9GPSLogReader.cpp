/*
 * Walks through the records of a log and builds entries and markers in the `Activity` it was
 * given. The first bit of a record tells its kind and with it its length: a sample becomes an
 * entry, a pause an entry and a marker. Decoding depends on the entries so far and on the kind of
 * the record before, so the records must come in order. After the last one a leading entry is
 * inserted, then averages and extremes are worked out, then the closing lap is added.
 */
#include "communication/R9GPS/R9GPSLogReader.h"

#include "communication/R9GPS/DdMmmmmm.h"
#include "communication/R9GPS/DecodeError.h"
#include "communication/R9GPS/R9GPSDecoder.h"
#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "communication/codec/LogAssembly.h"
#include "model/device/activity/ActivityFactory.h"
#include "model/device/marker/MarkerFactory.h"
#include "platform/HugePages.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstddef>

namespace kelvo {
namespace {

// {byte, bit, width} in both kinds of record. The speed is hundredths of a km/h.
constexpr BitField KIND{0, 0, 1};
constexpr BitField CLIMB_METRES{1, 0, 9};
constexpr BitField INCLINE{2, 1, 7};
constexpr BitField METRES{3, 0, 12};
constexpr BitField TEMPERATURE{5};
constexpr BitField SPEED{6, 0, 16};
constexpr BitField ALTITUDE{8, 0, 16};
constexpr std::size_t LATITUDE = 10;
constexpr BitField IS_NORTH{13, 4, 1};
constexpr BitField IS_EAST{13, 5, 1};
constexpr std::size_t LONGITUDE = 14;

// In a pause record only.
constexpr BitField SECONDS{18};
constexpr coding::DateTimeFields PAUSE_START{
    .firstYear = 2000, .year{19}, .month{20}, .day{21}, .hour{22}, .minute{23}, .second{24}};
constexpr coding::DateTimeFields PAUSE_END{
    .firstYear = 2000, .year{25}, .month{26}, .day{27}, .hour{28}, .minute{29}, .second{30}};
constexpr BitField DESCENT_METRES{31, 0, 9};
constexpr BitField DOWNHILL_INCLINE{32, 1, 7};

}  // namespace

void R9GPSLogReader::Average::add(double value)
{
    sum += value;
    ++count;
}

// The log must already hold `samplingRate`, `calories` and the header's peaks. A reader serves one
// log, because `_lastWasPause` and the averages are not reset here.
void R9GPSLogReader::read(ByteSpan data)
{
    _log.entries.clear();
    _log.markerList.clear();
    reserveForFilling(_log.entries, data.size() / R9GPSDecoder::LOG_ENTRY_SIZE_LOG + 1);

    while (!data.empty()) {
        const bool isPause = KIND.read(data) == R9GPSDecoder::LOG_BYTE_INDICATOR_PAUSE;
        const std::size_t size = isPause ? R9GPSDecoder::LOG_ENTRY_SIZE_PAUSE : R9GPSDecoder::LOG_ENTRY_SIZE_LOG;
        // An incomplete record at the end is dropped, and the ones before it are kept.
        if (data.size() < size)
            break;
        if (isPause)
            appendPause(data.first(size));
        else
            append(decodeLogEntryLog(data.first(size)));
        // Set only after decoding, which needs the kind of the previous record.
        _lastWasPause = isPause;
        data = data.subspan(size);
    }
    // The steps below call `front()` and divide by the number of entries, so an empty log ends
    // here.
    if (_log.entries.empty())
        throw DecodeError(u"log without records"_s);

    // Inserted only now, so that decoding numbers the first record 0. It then moves to index 1,
    // the place the header calls entry 1.
    insertLeadingEntry();
    summarise();
    coding::appendClosingLap(_log);
}

ActivityEntry R9GPSLogReader::decodeLogEntryLog(ByteSpan record) const
{
    ActivityEntry entry = decodeSharedFields(record);
    entry.altitudeUphill = CLIMB_METRES.read(record) * 1000.0;
    entry.averageInclineUphill = entry.incline;
    entry.trainingTime = _log.samplingRate * 100;
    // The pause entry already covers part of this interval. With a `samplingRate` of 5, a pause
    // after 2 s and 14 m followed by a sample of 40 m leaves an entry of 26 m and 500 - 200 = 300
    // hundredths of a second. This comes before `continueLog` is given the entry, or the part
    // before the stop would count twice.
    if (_lastWasPause) {
        entry.distance -= _log.entries.back().distance;
        entry.trainingTime -= _log.entries.back().trainingTime;
    }
    coding::continueLog(_log, entry);
    return entry;
}

// Time and distance since the last sample go into an entry, climb and descent into the marker. The
// marker copies position and distances from the entry, so it is filled after `continueLog` has
// run.
std::pair<Marker, ActivityEntry> R9GPSLogReader::decodeLogEntryPause(ByteSpan record) const
{
    ActivityEntry entry = decodeSharedFields(record);
    entry.trainingTime = SECONDS.read(record) * 100.0;
    coding::continueLog(_log, entry);

    Marker marker = MarkerFactory::createMarkerFromLog(_log);
    marker.type = MarkerType::PAUSE;
    marker.number = static_cast<int>(_log.markerList.size());
    marker.duration = coding::decodeDuration(record, PAUSE_START, PAUSE_END);
    marker.altitudeUphill = CLIMB_METRES.read(record) * 1000.0;
    marker.altitudeDownhill = DESCENT_METRES.read(record) * 1000.0;
    marker.averageInclineUphill = entry.incline;
    marker.averageInclineDownhill = DOWNHILL_INCLINE.read(record);
    marker.averageSpeed = entry.speed;
    marker.averageAltitude = entry.altitude;
    marker.latitude = entry.latitude;
    marker.longitude = entry.longitude;
    marker.distance = entry.distance;
    marker.distanceAbsolute = entry.distanceAbsolute;
    marker.trainingTimeAbsolute = entry.trainingTimeAbsolute;
    return {std::move(marker), std::move(entry)};
}

// A damaged record throws before any of its fields is used. The exception leaves `read`, with the
// entries decoded so far still in the log.
ActivityEntry R9GPSLogReader::decodeSharedFields(ByteSpan record) const
{
    if (!coding::hasChecksum(record))
        throw DecodeError(DecodeError::WRONG_CHECKSUM);

    ActivityEntry entry = ActivityFactory::createLogEntryFromLog(_log);
    entry.number = static_cast<int>(_log.entries.size());
    entry.incline = INCLINE.read(record);
    entry.distance = METRES.read(record);
    entry.temperature = coding::decodeTemperature(TEMPERATURE.read(record));
    entry.speed = _speedConverter.convert(SPEED.read(record) / 100.0);
    entry.speedTime = DataDefinition::calculateSpeedTime(entry.speed);
    entry.altitude = coding::decodeLogAltitude(ALTITUDE.read(record));
    entry.latitude = DdMmmmmm::readLatitude(record, LATITUDE, IS_NORTH);
    entry.longitude = DdMmmmmm::readLongitude(record, LONGITUDE, IS_EAST);
    return entry;
}

void R9GPSLogReader::appendPause(ByteSpan record)
{
    // A second stop within one interval counts from the same sample, so its entry takes the place of the first one's.
    if (_lastWasPause)
        _log.entries.pop_back();
    // Decoded after the pop, so that the new entry gets the freed number. Stops at 2 s and 4 s
    // leave two markers but one entry of 400, and the next sample gets 500 - 400 = 100.
    auto [marker, entry] = decodeLogEntryPause(record);
    _log.markerList.push_back(std::move(marker));
    append(std::move(entry));
}

void R9GPSLogReader::append(ActivityEntry entry)
{
    // The peaks fall between two samples; the header names the entry to show them, counting from 1.
    if (entry.number + 1 == _log.maxSpeedEntry)
        entry.speed = _log.maximumSpeed;
    if (entry.number + 1 == _log.maxAltitudeEntry)
        entry.altitude = _log.maximumAltitude;

    // Level records are left out: inclines of 4, 0 and 6 average 5.
    if (entry.incline > 0)
        _uphillIncline.add(entry.incline);
    _temperature.add(entry.temperature);
    _log.entries.push_back(std::move(entry));
}

void R9GPSLogReader::insertLeadingEntry()
{
    // A reference into the vector, so the values are copied before the insert shifts the elements.
    // Distance and time are not taken over, as nothing has been ridden at the start.
    const ActivityEntry& first = _log.entries.front();
    ActivityEntry start = ActivityFactory::createLogEntryFromLog(_log);
    start.speed = first.speed;
    start.speedTime = first.speedTime;
    start.altitude = first.altitude;
    start.latitude = first.latitude;
    start.longitude = first.longitude;
    start.temperature = first.temperature;
    _log.entries.insert(_log.entries.begin(), std::move(start));
}

void R9GPSLogReader::summarise()
{
    // The records hold inclines without a sign, so the downhill average is known from the header alone.
    _log.averageInclineUphill = _uphillIncline.valueOr(_log.averageInclineUphill);
    _log.averageTemperature = _temperature.valueOr(0);

    // The leading entry gets a share too: 120 over 60 entries gives 2 for each, and the shares add
    // up to the log's total.
    const double caloriesPerEntry = _log.calories / static_cast<double>(_log.entries.size());
    _log.minimumIncline = _log.entries.front().incline;
    _log.minimumTemperature = _log.maximumTemperature = _log.entries.front().temperature;
    for (ActivityEntry& entry : _log.entries) {
        entry.calories = caloriesPerEntry;
        _log.minimumIncline = std::min(_log.minimumIncline, entry.incline);
        _log.minimumTemperature = std::min(_log.minimumTemperature, entry.temperature);
        _log.maximumTemperature = std::max(_log.maximumTemperature, entry.temperature);
    }
}

}  // namespace kelvo
