/*
 * Fixes the log's start in milliseconds once, as the base of both conversions, and lists its
 * markers by time without reordering the log.
 */
#include "file/mapping/LogTimeline.h"

#include "model/device/activity/Activity.h"

#include <algorithm>

namespace kelvo {

LogTimeline::LogTimeline(const Activity& log) : _start(static_cast<double>(log.startDate.toMSecsSinceEpoch())) {}

// The pointers lead into the log's own list and hold only while that stays unchanged.
std::vector<const Marker*> LogTimeline::markersInTimeOrder(const Activity& log)
{
    std::vector<const Marker*> markers;
    markers.reserve(log.markerList.size());
    for (const Marker& marker : log.markerList)
        markers.push_back(&marker);
    std::ranges::stable_sort(markers, {}, &Marker::trainingTimeAbsolute);
    return markers;
}

}  // namespace kelvo
