#pragma once

#include "file/mapping/LogTimeline.h"

namespace kelvo {

namespace fit {
class FITFileEncoder;
class OrvelMarkerTERN40Mesg;
}  // namespace fit

/// Turns the markers of one log into FIT messages.
class MarkerFITMapper
{
public:
    static constexpr int MESG_LAP_WITHOUT_GPS = 1;
    static constexpr int MESG_LAP_WITH_GPS = 2;
    static constexpr int MESG_LAP_WITH_GPS_AT_START = 3;
    static constexpr int MESG_LAP_WITH_GPS_AT_END = 4;

    explicit MarkerFITMapper(const Activity& log) : _timeline(log) {}

    /// Writes the lap that runs from the `previous` lap marker, or from the start when that is null, to `marker`.
    void createLapMesgFromMarker(const Marker& marker, const Marker* previous, fit::FITFileEncoder& encoder) const;

    /// Fills the marker fields of one of our own lap or break messages, and writes it.
    static void createOrvelMesgFromMarker(const Marker& marker, fit::OrvelMarkerTERN40Mesg& mesg,
                                          fit::FITFileEncoder& encoder);

private:
    LogTimeline _timeline;
};

}  // namespace kelvo
