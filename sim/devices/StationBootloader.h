#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <vector>

namespace kelvo::sim {

/// The docking station's bootloader: start, erase, program 1792 lines, verify them, end and run.
class StationBootloader
{
public:
    /// Carries out a step or takes a line. False when it is out of turn, or when a line fails its verification.
    bool receive(ByteSpan frame);
    void abandon() { _step = Step::Idle; }

    /// False from an erasure until the update has ended.
    bool holdsFirmware() const { return !erased || complete; }
    /// The flashed lines as the firmware file that they came from, with CR LF after each.
    Bytes flashedFile() const;

    /// The flash memory has been erased at least once.
    bool erased = false;
    /// The lines programmed since the last erasure.
    std::vector<Bytes> flashedLines;
    /// Since the last erasure all lines were programmed and verified, and the update was ended.
    bool complete = false;

private:
    enum class Step { Idle, Started, Programming, Verifying };

    bool takeLine(ByteSpan line);
    bool advance(bool isInTurn, Step next);

    Step _step = Step::Idle;
    std::size_t _verifiedLines = 0;
};

}  // namespace kelvo::sim
