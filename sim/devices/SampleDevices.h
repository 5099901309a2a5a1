#pragma once

#include "sim/devices/DockingStation.h"
#include "sim/devices/GpsComputer.h"
#include "sim/devices/Ride.h"

#include <QDate>

#include <cstdint>
#include <memory>
#include <vector>

namespace kelvo::sim {

/// `count` rides of varied routes, oldest first: one every other day, the last on `lastDay`. The lengths vary between
/// a third of `longestSamples` and all of it; the default makes rides of up to two and a half hours. Of every six
/// rides, two have no pause, two a single one, one two apart and one two in a row.
std::vector<RidePlan> sampleRides(int count, int longestSamples = 1800, QDate lastDay = QDate(2024, 5, 18));

/// Devices that hold the rides. They throw `std::length_error` when the rides don't fit.
std::shared_ptr<GpsComputer> makeGpsComputer(const std::vector<RidePlan>& rides = sampleRides(6));
std::shared_ptr<WirelessComputer>
makeWirelessComputer(const std::vector<RidePlan>& rides,
                     std::int64_t serialNumber = WirelessComputer::DEFAULT_SERIAL_NUMBER);
std::shared_ptr<DockingStation> makeDockedComputer(const std::vector<RidePlan>& rides = sampleRides(6));

}  // namespace kelvo::sim
