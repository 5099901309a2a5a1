/*
 * Saves a log as FIT and TCX, has the gpsbabel program convert each file to GPX, and compares the
 * track points with those worked out from the log itself. Both sides become TrackPoint lists that
 * are compared index by index. What a format rounds or can't hold is applied to the expected side
 * or allowed for as a tolerance.
 */
#include "cases/ExportCheck.h"

#include "file/FileHandler.h"
#include "model/device/activity/Activity.h"
#include "platform/Text.h"
#include "support/Printers.h"
#include "support/Programs.h"

#include <QDateTime>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <optional>
#include <vector>

namespace kelvo {
namespace {

struct TrackPoint
{
    QDateTime time;
    double latitude = 0;
    double longitude = 0;
    // In metres; empty when the point has no altitude, which is not the same as 0.
    std::optional<double> altitude;
};

std::vector<TrackPoint> readTrack(const QString& path, const QString& gpsbabelFormat)
{
    const QByteArray gpx =
        outputOf(u"gpsbabel"_s, {u"-t"_s, u"-i"_s, gpsbabelFormat, u"-f"_s, path, u"-o"_s, u"gpx"_s, u"-F"_s, u"-"_s});
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(gpx.constData()));

    std::vector<TrackPoint> track;
    // Collects the points of all tracks and segments into one list. pugixml doesn't resolve
    // namespaces, so the plain name matches despite GPX's default one.
    for (const pugi::xpath_node& match : document.select_nodes("//trkpt")) {
        const pugi::xml_node point = match.node();
        const pugi::xml_text altitude = point.child("ele").text();
        track.push_back({QDateTime::fromString(QString::fromUtf8(point.child_value("time")), Qt::ISODate),
                         point.attribute("lat").as_double(), point.attribute("lon").as_double(),
                         altitude.empty() ? std::nullopt : std::optional(altitude.as_double())});
    }
    return track;
}

/// gpsbabel takes a coordinate of 0 for no fix. FIT rounds a time to the second, where TCX cuts it.
std::vector<TrackPoint> trackOf(const Activity& log, double roundingSeconds)
{
    std::vector<TrackPoint> track;
    for (const ActivityEntry& entry : log.entries) {
        // The cast cuts off the fraction, so 12.6 seconds become 13 with 0.5 added, as for FIT,
        // and 12 with 0, as for TCX.
        const auto seconds = static_cast<qint64>(entry.trainingTimeAbsolute / 100 + roundingSeconds);
        if (entry.latitude != 0 && entry.longitude != 0)
            track.push_back({log.startDate.addSecs(seconds), entry.latitude, entry.longitude, entry.altitude / 1000});
    }
    return track;
}

// The bounds match FIT's 16-bit altitude, which counts steps of 0.2 m from -500 m. 12'607 m would
// be step (12'607 + 500) * 5 = 65535, which FIT reserves for "no value", and -500.2 m would be
// step -1.
std::vector<TrackPoint> withinFitAltitudes(std::vector<TrackPoint> track)
{
    for (TrackPoint& point : track) {
        if (point.altitude <= -500.2 || point.altitude >= 12'607)
            point.altitude.reset();
    }
    return track;
}

void expectTrack(const std::vector<TrackPoint>& actual, const std::vector<TrackPoint>& expected, double altitudeStep)
{
    // In degrees; on the ground this is about 11 cm of latitude.
    constexpr double ANGLE_TOLERANCE = 1e-6;
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size() && !testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(testing::Message() << "track point " << i);
        EXPECT_EQ(actual[i].time, expected[i].time);
        EXPECT_NEAR(actual[i].latitude, expected[i].latitude, ANGLE_TOLERANCE);
        EXPECT_NEAR(actual[i].longitude, expected[i].longitude, ANGLE_TOLERANCE);
        // Needed besides the next check, where a missing altitude counts as 0 and would pass for
        // sea level.
        EXPECT_EQ(actual[i].altitude.has_value(), expected[i].altitude.has_value());
        EXPECT_NEAR(actual[i].altitude.value_or(0), expected[i].altitude.value_or(0), altitudeStep + 1e-6);
    }
}

}  // namespace

void expectExportsReadBack(const Activity& log, const QString& basePath)
{
    const QString fit = basePath + u".fit"_s;
    const QString tcx = basePath + u".tcx"_s;
    ASSERT_EQ(FileHandler::saveFIT(fit, log).error, std::nullopt);
    ASSERT_EQ(FileHandler::saveTCX(tcx, log).error, std::nullopt);
    {
        // The block ends this trace, so that failures of the TCX file don't name the FIT file as
        // well.
        SCOPED_TRACE(qPrintable(fit));
        expectTrack(readTrack(fit, u"garmin_fit"_s), withinFitAltitudes(trackOf(log, 0.5)), 0.2);
    }
    SCOPED_TRACE(qPrintable(tcx));
    expectTrack(readTrack(tcx, u"gtrnctr"_s), trackOf(log, 0), 0.001);
}

}  // namespace kelvo
