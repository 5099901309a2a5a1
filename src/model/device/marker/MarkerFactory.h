#pragma once

#include "model/device/activity/Activity.h"
#include "model/device/marker/Marker.h"

#include <QString>

#include <optional>

namespace kelvo {

/// Makes and finds the marks of a log. A new mark has no type and is not added to the log.
class MarkerFactory
{
public:
    static Marker createMarkerFromLog(const Activity& activity);
    static Marker createMarkerFromUnitType(const Activity& activity) { return createMarkerFromLog(activity); }

    /// A copy of the log's last mark of that type, or of any type without one; a new mark when there is none.
    static Marker getLastMarker(const Activity& activity, const std::optional<QString>& type = std::nullopt);
};

}  // namespace kelvo
