/*
 * Derives varied but repeatable ride plans from each ride's index and loads such plans into
 * simulated computers. The computers are filled through one template, which throws at the first
 * ride that is refused, so a caller never receives a partly filled device.
 */
#include "sim/devices/SampleDevices.h"

#include <cstdint>
#include <stdexcept>

namespace kelvo::sim {
namespace {

template <typename Computer, typename... Identity>
std::shared_ptr<Computer> computerWith(const std::vector<RidePlan>& rides, Identity... identity)
{
    auto computer = std::make_shared<Computer>(identity...);
    for (const RidePlan& plan : rides)
        if (!computer->addRide(plan))
            throw std::length_error("the rides don't fit into the simulated computer");
    return computer;
}

}  // namespace

std::vector<RidePlan> sampleRides(int count, int longestSamples, QDate lastDay)
{
    std::vector<RidePlan> rides;
    for (int i = 0; i < count; ++i) {
        const QDate day = lastDay.addDays(std::int64_t{-2} * (count - 1 - i));
        // The hour alternates between 8 and 13; ride 1 starts at 13:23:37.
        const QTime time(8 + i * 5 % 10, i * 23 % 60, i * 37 % 60);
        // Stays between 34 and 100. Ride 2 gets 100 - 82 % 67 = 85 percent, which is 1530 of 1800
        // samples.
        const int percent = 100 - i * 41 % 67;
        rides.push_back({.start = QDateTime(day, time),
                         .samples = longestSamples * percent / 100,
                         .pauses = i % 3,
                         .longestRunOfPauses = 1 + i % 2,
                         .route = i});
    }
    return rides;
}

std::shared_ptr<GpsComputer> makeGpsComputer(const std::vector<RidePlan>& rides)
{
    return computerWith<GpsComputer>(rides);
}

std::shared_ptr<WirelessComputer> makeWirelessComputer(const std::vector<RidePlan>& rides, std::int64_t serialNumber)
{
    return computerWith<WirelessComputer>(rides, serialNumber);
}

std::shared_ptr<DockingStation> makeDockedComputer(const std::vector<RidePlan>& rides)
{
    return std::make_shared<DockingStation>(makeWirelessComputer(rides));
}

}  // namespace kelvo::sim
