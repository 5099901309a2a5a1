#pragma once

#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// The station types. The GPS computer has no station and counts as its own.
struct DockingStations
{
    static inline const QString R41WLX = u"R41WLX"_s;
    static inline const QString R9GPS = u"R9GPS"_s;
};

}  // namespace kelvo
