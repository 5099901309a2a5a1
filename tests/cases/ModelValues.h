#pragma once

#include <QJsonObject>
#include <QVariantMap>

namespace kelvo {

class Activity;
class PropertyObject;
struct ActivityEntry;
struct Marker;

/// The values of a model object by the names that `expected.json` uses. A log's two lists are left out.
QVariantMap valuesOf(const Activity& record);
QVariantMap valuesOf(const ActivityEntry& record);
QVariantMap valuesOf(const Marker& record);
QVariantMap valuesOf(const PropertyObject& object);

/// Fails the test for each value that is not the expected one or, where none is given, not the initial one.
void expectValues(const QVariantMap& actual, const QJsonObject& expected, const QVariantMap& initial);

}  // namespace kelvo
