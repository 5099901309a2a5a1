#pragma once

#include "model/converter/SpeedConverter.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/device/activity/Activity.h"
#include "model/device/activity/ActivityEntry.h"
#include "model/device/marker/Marker.h"
#include "platform/Bytes.h"

#include <utility>

namespace kelvo {

/// Turns the records of one GPS log into its entries and markers, on behalf of `R9GPSDecoder`.
///
/// The unit writes a sample every five seconds of riding. When the rider stops in between, it writes a pause record
/// with the time and distance since the last sample, and the next sample still covers the whole interval.
class R9GPSLogReader
{
public:
    explicit R9GPSLogReader(Activity& log) : _log(log) {}

    /// Throws `DecodeError` at a damaged record, and when there is no whole record.
    void read(ByteSpan data);

private:
    struct Average
    {
        double sum = 0;
        int count = 0;

        void add(double value);
        double valueOr(double fallback) const { return count > 0 ? sum / count : fallback; }
    };

    ActivityEntry decodeLogEntryLog(ByteSpan record) const;
    std::pair<Marker, ActivityEntry> decodeLogEntryPause(ByteSpan record) const;
    ActivityEntry decodeSharedFields(ByteSpan record) const;

    void appendPause(ByteSpan record);
    void append(ActivityEntry entry);
    void insertLeadingEntry();
    void summarise();

    Activity& _log;
    SpeedConverter _speedConverter{SpeedUnit::KILOMETER_PER_HOUR, SpeedUnit::METER_PER_SECOND};
    bool _lastWasPause = false;
    Average _uphillIncline;
    Average _temperature;
};

}  // namespace kelvo
