/*
 * Creates marks tied to their log and finds the latest one, falling back to a new mark when the
 * search fails.
 */
#include "model/device/marker/MarkerFactory.h"

#include "model/device/Unit.h"

#include <algorithm>

namespace kelvo {

Marker MarkerFactory::createMarkerFromLog(const Activity& activity)
{
    Marker marker;
    marker.logReference = &activity;
    if (const auto unit = activity.unit.lock(); unit && unit->isKnownFamily()) {
        marker.trainingTimeDefined = marker.trainingTimeAbsoluteDefined = true;
        marker.distanceDefined = marker.distanceAbsoluteDefined = true;
    }
    return marker;
}

Marker MarkerFactory::getLastMarker(const Activity& activity, const std::optional<QString>& type)
{
    const auto& markers = activity.markerList;
    // Searching from the back finds the latest match first: in pause, lap, pause, asking for a lap
    // gives the second mark. An empty list ends at `rend()` at once.
    const auto last = std::find_if(markers.rbegin(), markers.rend(),
                                   [&](const Marker& marker) { return !type || marker.type == *type; });
    return last == markers.rend() ? createMarkerFromLog(activity) : *last;
}

}  // namespace kelvo
