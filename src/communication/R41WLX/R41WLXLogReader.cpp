/*
 * Walks the packed records of one log and rebuilds the ride as entries, with a marker for each
 * pause. `read` tells a record's kind by its first bit, and `appendRecord` decodes it, takes off
 * what a pause just before it already covered and adds it to the log. The header must have been
 * decoded into the log first, for the sampling rate, the wheel size and the peaks come from there.
 */
#include "communication/R41WLX/R41WLXLogReader.h"

#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "communication/codec/LogAssembly.h"
#include "model/device/activity/ActivityFactory.h"
#include "model/device/marker/MarkerFactory.h"
#include "platform/HugePages.h"

#include <cstddef>
#include <utility>

namespace kelvo {
namespace {

// {byte, bit, width} in both kinds of record. The bit that tells the kind is also the lowest bit of the incline.
constexpr BitField IS_PAUSE{0, 0, 1};
constexpr BitField INCLINE{0, 0, 7};
constexpr BitField ROTATIONS{1, 0, 10};
constexpr BitField TEMPERATURE{2, 2, 6};

// In a pause record only.
constexpr BitField SECONDS{4, 3, 5};
constexpr coding::DateTimeFields PAUSE_START{.firstYear = 2000,
                                             .year{11, 0, 7},
                                             .month{8, 0, 4},
                                             .day{7, 3, 5},
                                             .hour{10, 3, 5},
                                             .minute{6, 5, 6},
                                             .second{9, 0, 6}};
// The two times are packed without gaps: both months share byte 8, and the end hour has its lowest
// bit in byte 11 and the other four in byte 12.
constexpr coding::DateTimeFields PAUSE_END{.firstYear = 2000,
                                           .year{14, 0, 7},
                                           .month{8, 4, 4},
                                           .day{9, 6, 5},
                                           .hour{11, 7, 5},
                                           .minute{12, 4, 6},
                                           .second{13, 2, 6}};

}  // namespace

/// The fields that both kinds of record have, each in places of its own.
struct R41WLXLogReader::RecordLayout
{
    std::size_t size;
    BitField heartrate;
    BitField cadence;
    BitField speed;  ///< Tenths of a km/h.
    BitField altitude;
    BitField isDescent;
};

const R41WLXLogReader::RecordLayout R41WLXLogReader::SAMPLE{
    .size = 9, .heartrate{3}, .cadence{4}, .speed{5, 0, 11}, .altitude{6, 3, 13}, .isDescent{8, 7, 1}};
const R41WLXLogReader::RecordLayout R41WLXLogReader::PAUSE{
    .size = 18, .heartrate{15}, .cadence{16}, .speed{3, 0, 11}, .altitude{5, 0, 13}, .isDescent{17, 7, 1}};

bool R41WLXLogReader::read(ByteSpan data)
{
    _log.entries.clear();
    _log.markerList.clear();
    // Counts every record as a sample. A pause is twice as long, so the estimate is never short of
    // the records, and the extra one is for the leading entry: 90 bytes reserve 11.
    reserveForFilling(_log.entries, data.size() / SAMPLE.size + 1);

    while (data.size() >= SAMPLE.size) {
        const bool isPause = IS_PAUSE.isSet(data);
        const std::size_t size = isPause ? PAUSE.size : SAMPLE.size;
        // A pause cut off at the end is dropped, though its bytes would do for a sample.
        if (data.size() < size)
            break;
        appendRecord(data.first(size), isPause);
        data = data.subspan(size);
    }
    if (_log.entries.empty())
        return false;

    if (_log.entries.size() > 1)
        insertLeadingEntry();
    coding::appendClosingLap(_log);
    return true;
}

void R41WLXLogReader::appendRecord(ByteSpan record, bool isPause)
{
    ActivityEntry entry = decodeEntry(record, isPause ? PAUSE : SAMPLE);
    // Hundredths of a second and metres, both since the last sample: 10 rotations of a 2000 mm
    // wheel are 20 m.
    const Stretch recorded{.trainingTime = isPause ? SECONDS.read(record) * 100.0 : _log.samplingRate,
                           .distance = entry.rotations * _log.wheelSize / 1000};
    const Stretch covered = _lastPause.value_or(Stretch());
    entry.trainingTime = recorded.trainingTime - covered.trainingTime;
    entry.distance = recorded.distance - covered.distance;
    coding::continueLog(_log, entry);

    if (isPause) {
        // Each pause of a run keeps its marker, though only the last one keeps its entry.
        appendPauseMarker(record, entry);
        // The last pause of a run stands for all of them.
        if (_lastPause)
            _log.entries.pop_back();
        // Keeps the whole stretch and not the difference, for the next record counts from the last
        // sample too: pauses at 200 and 300 before a sample at 500 give 200, 100 and 200.
        _lastPause = recorded;
    } else {
        _lastPause.reset();
    }

    // The peaks fall between two samples; the header names the entry to show them, counting from 0.
    if (std::cmp_equal(_log.entries.size(), _log.maxSpeedEntry))
        entry.speed = _log.maximumSpeed;
    // Has to come before the push, while the size is still the index that this entry gets. The
    // leading entry is put in later and doesn't count.
    if (std::cmp_equal(_log.entries.size(), _log.maxAltitudeEntry))
        entry.altitude = _log.maximumAltitude;
    _log.entries.push_back(std::move(entry));
}

ActivityEntry R41WLXLogReader::decodeEntry(ByteSpan record, const RecordLayout& layout) const
{
    ActivityEntry entry = ActivityFactory::createLogEntryFromLog(_log);
    entry.number = static_cast<int>(_log.entries.size());
    entry.incline = layout.isDescent.isSet(record) ? -INCLINE.read(record) : INCLINE.read(record);
    entry.rotations = ROTATIONS.read<std::uint32_t>(record);
    entry.temperature = coding::decodeTemperature(TEMPERATURE.read(record));
    entry.heartrate = layout.heartrate.read(record);
    entry.cadence = layout.cadence.read(record);
    // Tenths here, but hundredths in the header: 252 is 25.2 km/h, or 7 m/s.
    entry.speed = _speedConverter.convert(layout.speed.read(record) / 10.0);
    entry.altitude = coding::decodeLogAltitude(layout.altitude.read(record));
    return entry;
}

void R41WLXLogReader::appendPauseMarker(ByteSpan record, const ActivityEntry& entry)
{
    Marker marker = MarkerFactory::createMarkerFromLog(_log);
    marker.type = MarkerType::PAUSE;
    marker.number = _pauseCounter++;
    marker.duration = coding::decodeDuration(record, PAUSE_START, PAUSE_END);
    marker.trainingTimeAbsolute = entry.trainingTimeAbsolute;
    marker.distanceAbsolute = entry.distanceAbsolute;
    _log.markerList.push_back(std::move(marker));
}

// Lets the ride begin at zero time and distance with the first record's readings. Needs an entry
// to copy, which `read` makes sure of.
void R41WLXLogReader::insertLeadingEntry()
{
    ActivityEntry start = ActivityEntry::copyActivityEntry(_log.entries.front());
    start.number = 0;
    start.trainingTime = start.trainingTimeAbsolute = 0;
    start.distance = start.distanceAbsolute = 0;
    _log.entries.insert(_log.entries.begin(), std::move(start));
}

}  // namespace kelvo
