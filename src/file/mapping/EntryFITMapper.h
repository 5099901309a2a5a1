#pragma once

#include "file/mapping/LogTimeline.h"
#include "fit/messages/ActivityMesgs.h"
#include "model/device/activity/ActivityEntry.h"

namespace kelvo {

namespace fit {
class FITFileEncoder;
}

/// Turns the entries of one log into FIT record messages, and such messages back into entries.
class EntryFITMapper
{
public:
    static constexpr int MESG_RECORD_WITHOUT_GPS = 1;
    static constexpr int MESG_RECORD_WITH_GPS = 2;
    static constexpr int MESG_RECORD_OF_MARKER = 6;

    explicit EntryFITMapper(const Activity& log);

    void createRecordMesgFromEntry(const ActivityEntry& entry, fit::FITFileEncoder& encoder);
    /// Writes a record with only the time, position and distance of the marker.
    void createRecordMesgFromMarker(const Marker& marker, fit::FITFileEncoder& encoder) const;

    /// An entry with the valid values of the record, which are flagged as defined.
    ActivityEntry createEntryFromRecordMesg(const fit::RecordMesg& record);
    /// Flags on every entry of the log the values that any record read so far has held.
    void copyDefinedFlags(Activity& log) const;

private:
    void setTimeAndPosition(fit::RecordMesg& record, const DataDefinition& point) const;

    LogTimeline _timeline;
    /// Filled anew for every entry, so that a record costs no allocation.
    fit::RecordMesg _recordMesgNoGPS;
    fit::RecordMesg _recordMesgWidthGPS;
    DataDefinition _definedInAnyRecord;
};

}  // namespace kelvo
