/*
 * Builds the JSON object that describes a ride, with its totals at the top level and a thinned
 * list of its entries nested inside. The totals and the samples share the same helpers, which
 * store a quantity as a pair of members, one for the value and one for the unit. What the ride or
 * an entry marks as undefined is left out.
 */
#include "online/sharing/FacebookCourse.h"

#include "core/utils/Numbers.h"
#include "model/DataUtils.h"
#include "model/device/activity/Activity.h"

#include <QJsonArray>

#include <cmath>

namespace kelvo {
namespace {

constexpr qint64 SAMPLE_INTERVAL = 3000;  // hundredths of a second

void addQuantity(QJsonObject& object, const QString& name, double value, const QString& units)
{
    // JSON has no form for infinity or NaN, so such a value is written as null while its unit
    // stays.
    object.insert(name + u":value"_s, std::isfinite(value) ? QJsonValue(value) : QJsonValue());
    object.insert(name + u":units"_s, units);
}

void addDistance(QJsonObject& object, const QString& name, double metres)
{
    const DataUtils& display = DataUtils::getInstance();
    addQuantity(object, name, display.distanceConverter.convert(metres), display.distanceUnitString);
}

QJsonObject metricSample(const ActivityEntry& entry)
{
    QJsonObject sample;
    if (entry.caloriesDefined)
        sample.insert(u"calories", std::floor(entry.calories));
    if (entry.distanceDefined)
        addDistance(sample, u"distance"_s, entry.distance);
    // A zero in either coordinate leaves out the location, and the altitude with it.
    if (entry.latitudeDefined && entry.latitude != 0 && entry.longitude != 0) {
        sample.insert(u"location:latitude", entry.latitude);
        sample.insert(u"location:longitude", entry.longitude);
        if (entry.altitudeDefined)
            sample.insert(u"location:altitude", entry.altitude);
    }
    if (entry.stepsDefined)
        sample.insert(u"steps", entry.steps);
    if (entry.speedDefined)
        addQuantity(sample, u"speed"_s, entry.speed, u"m/s"_s);
    if (entry.trainingTimeAbsolute != 0)
        sample.insert(u"timestamp", entry.trainingTimeAbsolute);
    return sample;
}

QJsonArray metricSamples(const std::vector<ActivityEntry>& entries)
{
    QJsonArray samples;
    // The times of the entries add up until half a minute is reached. With entries of 1000 the
    // sums are 1000, 2000 and 3000, so the third is sampled and the count restarts at zero.
    qint64 sinceLastSample = 0;  // signed, because an entry's time may be negative
    for (const ActivityEntry& entry : entries) {
        sinceLastSample += toInteger<qint32>(entry.trainingTime);
        // The address comparison finds the last entry, which is sampled even if its interval is
        // incomplete.
        if (sinceLastSample >= SAMPLE_INTERVAL || &entry == &entries.back()) {
            samples.append(metricSample(entry));
            sinceLastSample = 0;
        }
    }
    return samples;
}

}  // namespace

QJsonObject facebookCourse(const Activity& ride, const QString& appId, const QString& link)
{
    QJsonObject course{{u"fb:app_id"_s, appId},
                       {u"og:type"_s, u"fitness.course"_s},
                       {u"og:title"_s, u"Course"_s},
                       {u"og:url"_s, link}};
    const double seconds = ride.trainingTime / 100;
    if (ride.distanceDefined)
        addDistance(course, u"fitness:distance"_s, ride.distance);
    if (ride.trainingTimeDefined)
        addQuantity(course, u"fitness:duration"_s, seconds, u"s"_s);
    if (ride.distanceDefined && ride.trainingTimeDefined) {
        // 10000 m in 3600 s give 0.36 s/m here and about 2.78 m/s below. A distance or time of
        // zero can make a quotient infinite or NaN, which `addQuantity` turns into null.
        addQuantity(course, u"fitness:pace"_s, seconds / ride.distance, u"s/m"_s);
        addQuantity(course, u"fitness:speed"_s, ride.distance / seconds, u"m/s"_s);
    }
    if (ride.caloriesDefined)
        course.insert(u"fitness:calories", std::floor(ride.calories));
    if (!ride.entries.empty())
        course.insert(u"fitness:metrics", metricSamples(ride.entries));
    return course;
}

}  // namespace kelvo
