#pragma once

#include "model/device/DataDefinition.h"
#include "model/device/activity/ActivityEntry.h"
#include "model/device/marker/Marker.h"
#include "platform/Text.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kelvo {

class Unit;

/// One training log: the values of its header and, once it is downloaded, its samples and marks. These point back to
/// it, so it is neither copied nor moved.
class Activity : public DataDefinition
{
public:
    /// Followed by a log's `GUID`, these are the keys of its marks in the settings store.
    static inline const QString ALREADY_SAVED = u"alreadySaved"_s;
    static inline const QString ALREADY_SHARED = u"alreadyShared"_s;

    Activity() = default;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    /// Work that must outlast an unplugging, such as an upload, holds on to the unit itself.
    std::weak_ptr<Unit> unit;

    QString name;  ///< Typed by the user; no device supplies one.
    QDateTime startDate;
    double samplingRate = 0;  ///< Seconds for the GPS family, hundredths of a second for the wireless one.
    QString speedUnit;        ///< What the GPS computer was set to while it recorded.
    double wheelSize = 0;     ///< Circumference in millimetres.

    /// The first and the last address of the log's records in the unit's memory.
    std::uint32_t startAdress = 0;
    std::uint32_t stopAdress = 0;

    std::vector<ActivityEntry> entries;
    std::vector<Marker> markerList;

    bool selected = false;
    bool shared = false;
    bool sharedToStrava = false;
    bool sharedToFacebook = false;
    bool sharedToTrainingPeaks = false;
    QString sharedToStravaId;
    QString sharedToFacebookId;
    QString sharedToTrainingPeaksId;
    qint64 modificationDate = 0;  ///< When the log was last marked as shared, in milliseconds since 1970.
};

}  // namespace kelvo
