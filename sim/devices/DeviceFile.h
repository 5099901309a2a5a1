#pragma once

#include "sim/devices/SimulatedDevice.h"

#include <QString>

#include <memory>

namespace kelvo::sim {

/// Makes the device that a `device.json` describes (see tests/cases/README.md): a `GpsComputer`, or a
/// `DockingStation` with its computer in it. Throws `std::runtime_error`, saying what is wrong with the file.
std::shared_ptr<SimulatedDevice> loadDeviceFile(const QString& path);

}  // namespace kelvo::sim
