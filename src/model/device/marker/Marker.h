#pragma once

#include "model/device/DataDefinition.h"
#include "platform/Text.h"

#include <QString>

namespace kelvo {

class Activity;

/// The codes of `Marker::type`.
struct MarkerType
{
    static inline const QString LAP = u"l"_s;
    static inline const QString AUTO_LAP = u"al"_s;
    static inline const QString PAUSE = u"p"_s;
};

/// A pause or a lap of a training log.
struct Marker : DataDefinition
{
    /// The copy belongs to `activity`, or without one to the same log as its source.
    static Marker copyMarker(const Marker& marker, const Activity* activity = nullptr)
    {
        Marker result = copy(marker);
        if (activity)
            result.logReference = activity;
        return result;
    }

    const Activity* logReference = nullptr;
    int number = 0;
    QString type;
};

}  // namespace kelvo
