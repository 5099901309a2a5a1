#pragma once

#include <QString>

namespace kelvo {

/// Devices and the update service name a version by its major number, its minor number in two digits, and "00". This
/// gives the form for the user: "1.2" for "10200", "12.34" for "123400", and "0.0" for a text too short to hold one.
QString displayVersion(const QString& internalVersion);

/// The other way: "10200" for "1" and "2".
QString internalVersion(const QString& majorPart, const QString& minorPart);

}  // namespace kelvo
