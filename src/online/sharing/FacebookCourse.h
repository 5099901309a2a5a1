#pragma once

#include <QJsonObject>
#include <QString>

namespace kelvo {

class Activity;

/// The Open Graph object that describes a ride: its totals, and a sample for every half minute.
QJsonObject facebookCourse(const Activity& ride, const QString& appId, const QString& link);

}  // namespace kelvo
