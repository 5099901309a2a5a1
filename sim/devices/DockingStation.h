#pragma once

#include "platform/Bytes.h"
#include "sim/devices/SampleFirmware.h"
#include "sim/devices/SimulatedDevice.h"
#include "sim/devices/StationBootloader.h"
#include "sim/devices/WirelessComputer.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace kelvo::sim {

/// The wireless family's docking station. It answers its own one-byte commands and passes longer frames on to the
/// computer that sits in it; without one they go unanswered.
///
/// The switch to the bootloader makes it leave the bus and come back. Once erased it stays in the bootloader, also
/// across unplugging, until an update has been completed.
class DockingStation : public SimulatedDevice
{
public:
    static constexpr int PRODUCT_ID = 0x2000;

    explicit DockingStation(std::shared_ptr<WirelessComputer> docked = nullptr);

    int productId() const override { return PRODUCT_ID; }
    Answer receive(ByteSpan frame) override;
    void connectionClosed() override;
    void powerOff() override;

    /// Lifts the computer out and sets the other one in, or none, faster than the app polls. Gives the one lifted out.
    std::shared_ptr<WirelessComputer> swapComputer(std::shared_ptr<WirelessComputer> next);
    /// The same, just before the station takes the next frame that begins with these bytes. Swaps planned one after
    /// another happen in that order: each waits for its frame from the moment that the one before has happened.
    void swapBefore(Bytes prefix, std::shared_ptr<WirelessComputer> next);
    /// The same, just before the station passes on the read of the log data that begins at this address.
    void swapBeforeReading(std::size_t address, std::shared_ptr<WirelessComputer> next);
    /// The first bytes of a read of the log data that begins at this address.
    static Bytes logDataRead(std::size_t address);
    /// Once the station has taken a frame that begins with these bytes, the next `times` answers with the unit
    /// information fail their checksum.
    void spoilUnitInformationAfter(Bytes prefix, int times);

    /// The computer in the station. Assign to it to put one in or take it out.
    std::shared_ptr<WirelessComputer> computer;
    /// How many of the next answers with the unit information fail their checksum, as they do now and then for a
    /// computer that sits in the station.
    int unreadableUnitInformation = 0;
    FirmwareVersion version{.majorNumber = 1, .minorNumber = 2};
    bool inBootloader = false;
    StationBootloader bootloader;

private:
    struct PlannedSwap
    {
        Bytes prefix;
        std::shared_ptr<WirelessComputer> next;
    };

    Answer runFirmware(ByteSpan frame);
    Answer runBootloader(ByteSpan frame);

    struct PlannedSpoil
    {
        Bytes prefix;
        int times = 1;
    };

    std::deque<PlannedSwap> _plannedSwaps;
    std::deque<PlannedSpoil> _plannedSpoils;
};

}  // namespace kelvo::sim
