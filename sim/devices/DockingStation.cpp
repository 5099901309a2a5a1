/*
 * Plays a docking station that answers some frames itself and passes others to the docked
 * computer. For each frame, receive() first carries out a planned swap or spoil that the frame
 * triggers, then answers the mode commands, and leaves the rest to the bootloader or the firmware,
 * whichever inBootloader selects. An accepted 'E' frame leads back to the firmware, and powerOff()
 * decides the mode anew.
 */
#include "sim/devices/DockingStation.h"

#include "sim/devices/Packing.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace kelvo::sim {
namespace {

enum Command : std::uint8_t {
    UNIT_PRESENT = 244,
    VERSION = 245,
    ENTER_BOOTLOADER = 246,
    MODE = 247,
    UNIT_INFORMATION = 254,
};

SimulatedDevice::Answer yesOrNo(bool value)
{
    return {.reply = {static_cast<std::uint8_t>(value)}};
}

}  // namespace

DockingStation::DockingStation(std::shared_ptr<WirelessComputer> docked) : computer(std::move(docked)) {}

std::shared_ptr<WirelessComputer> DockingStation::swapComputer(std::shared_ptr<WirelessComputer> next)
{
    return std::exchange(computer, std::move(next));
}

// Plans wait in a queue and only the front one is compared with a frame, so a later plan can't
// take effect before the earlier ones are used up.
void DockingStation::swapBefore(Bytes prefix, std::shared_ptr<WirelessComputer> next)
{
    _plannedSwaps.push_back({.prefix = std::move(prefix), .next = std::move(next)});
}

// The prefix ends with the address, so the swap happens whatever follows it in the frame.
void DockingStation::swapBeforeReading(std::size_t address, std::shared_ptr<WirelessComputer> next)
{
    swapBefore(logDataRead(address), std::move(next));
}

Bytes DockingStation::logDataRead(std::size_t address)
{
    // A read of the log data, which lies behind the headers, from the address on.
    return BitWriter().putBytes({239, 1, 4}).put(static_cast<std::int64_t>(address), 24).bytes();
}

void DockingStation::spoilUnitInformationAfter(Bytes prefix, int times)
{
    _plannedSpoils.push_back({.prefix = std::move(prefix), .times = times});
}

SimulatedDevice::Answer DockingStation::receive(ByteSpan frame)
{
    const auto begins = [frame](const Bytes& prefix) {
        // The whole prefix has to match; a frame shorter than the prefix ends the comparison early
        // and does not count.
        return std::ranges::mismatch(prefix, frame).in1 == prefix.end();
    };
    // Swapping comes before answering, so the frame that triggers it already meets the next
    // computer.
    if (!_plannedSwaps.empty() && begins(_plannedSwaps.front().prefix)) {
        swapComputer(std::move(_plannedSwaps.front().next));
        _plannedSwaps.pop_front();
    }
    if (!_plannedSpoils.empty() && begins(_plannedSpoils.front().prefix)) {
        // Adds to the spoils still left over. If the triggering frame itself asks for the unit
        // information, its own reply is the first to be spoilt.
        unreadableUnitInformation += _plannedSpoils.front().times;
        _plannedSpoils.pop_front();
    }
    if (sameBytes(frame, {MODE}))
        return yesOrNo(inBootloader);
    // exchange gives the mode from before, so only the first such frame restarts the station; a
    // repeat in the bootloader gets the same reply without a restart.
    if (sameBytes(frame, {ENTER_BOOTLOADER}))
        return {.reply = {0}, .restarts = !std::exchange(inBootloader, true)};
    return inBootloader ? runBootloader(frame) : runFirmware(frame);
}

void DockingStation::connectionClosed()
{
    bootloader.abandon();
}

void DockingStation::powerOff()
{
    bootloader.abandon();
    // Without firmware to start, the station comes up in its bootloader; with it, even a station
    // that was in the bootloader returns to normal.
    inBootloader = !bootloader.holdsFirmware();
}

SimulatedDevice::Answer DockingStation::runFirmware(ByteSpan frame)
{
    if (sameBytes(frame, {VERSION}))
        return {.reply = BitWriter().putBytes({version.majorNumber, version.minorNumber}).bytes()};
    if (sameBytes(frame, {UNIT_PRESENT}))
        return yesOrNo(computer != nullptr);
    if (sameBytes(frame, {UNIT_INFORMATION})) {
        // With nothing to read from, the station reports a bad checksum.
        const Bytes badChecksum = BitWriter().putBytes({1, 161}).skipTo(11).bytes();
        if (!computer)
            return {.reply = badChecksum};
        // Each spoilt reply uses up one: with 2 left, the third request gets the real information.
        // Requests to an empty station don't count.
        if (unreadableUnitInformation > 0) {
            --unreadableUnitInformation;
            return {.reply = badChecksum};
        }
        return {.reply = computer->unitInformation};
    }
    // A computer's frames have at least two bytes, so a shorter one that matched no command above
    // is refused, docked computer or not.
    if (frame.size() < 2)
        return refuse(frame);
    if (!computer)
        return {};
    std::optional<Bytes> reply = computer->receive(frame);
    return reply ? Answer{.reply = std::move(*reply)} : refuse(frame);
}

SimulatedDevice::Answer DockingStation::runBootloader(ByteSpan frame)
{
    if (!bootloader.receive(frame))
        return refuse(frame, {'N'});
    // The flashed file sets the new version; if none can be read from it, the old one stays.
    if (sameBytes(frame, {'E'})) {
        inBootloader = false;
        version = versionOfFirmware(bootloader.flashedFile()).value_or(version);
    }
    return {.reply = {'Y'}};
}

}  // namespace kelvo::sim
