/*
 * Turns model objects into maps from names to values and compares such a map with a JSON object.
 * Logs, entries and markers list their members through FIELD and share those of DataDefinition,
 * while a PropertyObject names its own. The comparison covers every value in the map, so a change
 * that the expectation doesn't mention is noticed too.
 */
#include "cases/ModelValues.h"

#include "model/device/PropertyObject.h"
#include "model/device/activity/Activity.h"
#include "platform/Text.h"
#include "support/Printers.h"

#include <QDateTime>

#include <gtest/gtest.h>

// Makes a pair of a member's name and its value, so FIELD(distance) gives "distance" and
// record.distance. It needs a variable called record in scope, and renaming a member also renames
// the key that expected.json must use.
#define FIELD(name)                                                                                                    \
    {                                                                                                                  \
        QStringLiteral(#name), record.name                                                                             \
    }

namespace kelvo {
namespace {

constexpr double TOLERANCE = 1e-6;

// A DataDefinition member missing from this list goes unchecked in logs, entries and markers
// alike.
QVariantMap commonValues(const DataDefinition& record)
{
    // clang-format off
    return {
        FIELD(GUID), FIELD(trainingTime), FIELD(trainingTimeAbsolute), FIELD(trainingTimeUphill),
        FIELD(trainingTimeDownhill), FIELD(distance), FIELD(distanceAbsolute), FIELD(speed), FIELD(averageSpeed),
        FIELD(minimumSpeed), FIELD(maximumSpeed), FIELD(speedTime), FIELD(altitude), FIELD(averageAltitude),
        FIELD(minimumAltitude), FIELD(maximumAltitude), FIELD(altitudeUphill), FIELD(altitudeDownhill), FIELD(incline),
        FIELD(minimumIncline), FIELD(averageInclineUphill), FIELD(maximumInclineUphill), FIELD(averageInclineDownhill),
        FIELD(maximumInclineDownhill), FIELD(temperature), FIELD(averageTemperature), FIELD(minimumTemperature),
        FIELD(maximumTemperature), FIELD(heartrate), FIELD(averageHeartrate), FIELD(minimumHeartrate),
        FIELD(maximumHeartrate), FIELD(cadence), FIELD(averageCadence), FIELD(maximumCadence), FIELD(steps),
        FIELD(calories), FIELD(power), FIELD(averagePower), FIELD(maximumPower), FIELD(latitude), FIELD(longitude),
        FIELD(latitudeStart), FIELD(longitudeStart), FIELD(latitudeEnd), FIELD(longitudeEnd), FIELD(duration),
        FIELD(rotations), FIELD(maxSpeedEntry), FIELD(maxAltitudeEntry), FIELD(maxCadenceEntry),
        FIELD(maxHeartrateEntry), FIELD(maxInclineUphillEntry), FIELD(maxInclineDownhillEntry),
    };
    // clang-format on
}

QVariantMap withCommonValues(const DataDefinition& record, QVariantMap values)
{
    values.insert(commonValues(record));
    return values;
}

void expectValue(const QString& name, const QVariant& actual, const QJsonValue& expected)
{
    // The expected date is text, so it is parsed and the two are compared as points in time.
    if (actual.typeId() == QMetaType::QDateTime)
        EXPECT_EQ(actual.toDateTime(), QDateTime::fromString(expected.toString(), Qt::ISODate)) << qPrintable(name);
    else if (expected.isDouble() && QJsonValue::fromVariant(actual).isDouble())
        EXPECT_NEAR(actual.toDouble(), expected.toDouble(), TOLERANCE) << qPrintable(name);
    else
        EXPECT_TRUE(QJsonValue::fromVariant(actual) == expected)
            << qPrintable(u"%1 is \"%2\", not \"%3\""_s.arg(name, actual.toString(), expected.toVariant().toString()));
}

}  // namespace

QVariantMap valuesOf(const Activity& record)
{
    return withCommonValues(record, {FIELD(name), FIELD(startDate), FIELD(samplingRate), FIELD(speedUnit),
                                     FIELD(wheelSize), FIELD(startAdress), FIELD(stopAdress)});
}

QVariantMap valuesOf(const ActivityEntry& record)
{
    return withCommonValues(record, {FIELD(number)});
}

QVariantMap valuesOf(const Marker& record)
{
    return withCommonValues(record, {FIELD(number), FIELD(type)});
}

QVariantMap valuesOf(const PropertyObject& object)
{
    QVariantMap values;
    // The object supplies the names, so a property added to its list is compared without a change
    // here.
    for (const QString& name : object.propertyNames())
        values[name] = object.property(name);
    return values;
}

void expectValues(const QVariantMap& actual, const QJsonObject& expected, const QVariantMap& initial)
{
    // The second loop walks only the model's names, so without this one a misspelt name in
    // expected.json would go unnoticed.
    for (const QString& name : expected.keys())
        EXPECT_TRUE(actual.contains(name)) << "the model has no " << qPrintable(name);
    // If only a cadence of 90 is expected, a record with 90 and 5 steps passes on the cadence and
    // fails on the steps, whose initial value is 0. A name that initial lacks gives an empty
    // QVariant and so is compared with null.
    for (const auto& [name, value] : actual.asKeyValueRange())
        expectValue(name, value, expected.contains(name) ? expected[name] : QJsonValue::fromVariant(initial[name]));
}

}  // namespace kelvo
