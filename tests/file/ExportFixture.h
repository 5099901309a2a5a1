#pragma once

#include "model/device/Unit.h"
#include "model/device/activity/ActivityFactory.h"
#include "model/device/marker/Marker.h"
#include "support/Files.h"
#include "support/RunFixture.h"

#include <QDir>

#include <memory>

namespace kelvo {

/// An empty log of a GPS computer, and an empty folder to save it in.
class ExportFixture : public RunFixture
{
protected:
    ExportFixture()
    {
        QDir().mkpath(folder);
        // 1 000 000 000 s after the FIT epoch, in a zone that is not UTC.
        log.startDate = QDateTime(QDate(2021, 9, 8), QTime(3, 46, 40), Qt::OffsetFromUTC, 2 * 3600);
    }

    /// A sample of a ride at 10 m/s, which the log's totals follow.
    ActivityEntry& addEntry(double seconds, double latitude = 0, double longitude = 0)
    {
        ActivityEntry& entry = log.entries.emplace_back(ActivityFactory::createLogEntryFromLog(log));
        place(entry, seconds, latitude, longitude);
        log.trainingTime = entry.trainingTimeAbsolute;
        log.distance = entry.distanceAbsolute;
        return entry;
    }

    Marker& addMarker(const QString& type, double seconds, double latitude = 0, double longitude = 0)
    {
        Marker& marker = log.markerList.emplace_back();
        marker.type = type;
        place(marker, seconds, latitude, longitude);
        return marker;
    }

    const QString folder = homePath(u"rides"_s);
    std::shared_ptr<Unit> unit = gpsUnit();

private:
    static std::shared_ptr<Unit> gpsUnit()
    {
        auto made = std::make_shared<Unit>();
        made->type = Unit::R9GPS;
        made->serialNumber = u"4711"_s;
        return made;
    }

    static void place(DataDefinition& point, double seconds, double latitude, double longitude)
    {
        point.trainingTimeAbsolute = seconds * 100;
        point.distanceAbsolute = seconds * 10;
        point.latitude = latitude;
        point.longitude = longitude;
    }

    const std::shared_ptr<Activity> _log = ActivityFactory::createActivityFromUnitType(unit);

protected:
    Activity& log = *_log;
};

}  // namespace kelvo
