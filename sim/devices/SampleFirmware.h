#pragma once

#include "platform/Bytes.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvo::sim {

struct FirmwareVersion
{
    int majorNumber = 1;
    int minorNumber = 0;

    /// The form in which the firmware service names it: "10200" for 1.2.
    QString serviceText() const;

    bool operator==(const FirmwareVersion&) const = default;
};

/// A valid firmware file for the GPS computer: `lines` lines of 78 bytes and a shorter closing one. A simulated
/// computer that was flashed with it reports the version, whose two numbers are single digits.
QByteArray sampleGpsFirmware(FirmwareVersion version, int lines = 40);

/// A valid firmware file for the docking station: 1792 lines of 43 characters, each ending in CR LF. A simulated
/// station that was flashed with it reports the version.
QByteArray sampleStationFirmware(FirmwareVersion version);

/// The version that a sample firmware names in its first line.
std::optional<FirmwareVersion> versionOfFirmware(ByteSpan firmware);

}  // namespace kelvo::sim
