#pragma once

#include "model/converter/SpeedConverter.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/device/activity/Activity.h"
#include "model/device/activity/ActivityEntry.h"
#include "platform/Bytes.h"

#include <optional>

namespace kelvo {

/// Turns the records of one wireless log into its entries and markers, on behalf of `R41WLXDecoder`.
///
/// The unit writes a sample every five seconds of riding. When the rider stops in between, it writes a pause record.
/// Every record counts its time and distance from the last sample, so what a pause record has covered is taken off the
/// record after it.
class R41WLXLogReader
{
public:
    explicit R41WLXLogReader(Activity& log) : _log(log) {}

    /// False when there is no whole record.
    bool read(ByteSpan data);

private:
    struct RecordLayout;

    /// The way ridden since the last sample.
    struct Stretch
    {
        double trainingTime = 0;
        double distance = 0;
    };

    static const RecordLayout SAMPLE;
    static const RecordLayout PAUSE;

    void appendRecord(ByteSpan record, bool isPause);
    ActivityEntry decodeEntry(ByteSpan record, const RecordLayout& layout) const;
    void appendPauseMarker(ByteSpan record, const ActivityEntry& entry);
    void insertLeadingEntry();

    Activity& _log;
    SpeedConverter _speedConverter{SpeedUnit::KILOMETER_PER_HOUR, SpeedUnit::METER_PER_SECOND};
    std::optional<Stretch> _lastPause;  ///< Set while the last record was a pause.
    int _pauseCounter = 0;
};

}  // namespace kelvo
