#pragma once

#include "platform/Bytes.h"

#include <optional>

namespace kelvo::sim {

/// The firmware download of the GPS computer: bridge the link, enter the download mode, erase, take the packages.
class GpsBootloader
{
public:
    /// True from the frame that starts an update until the final package; all traffic is the bootloader's meanwhile.
    bool isActive() const { return _step != Step::Idle; }

    /// The reply, or nothing for a frame that is out of turn.
    std::optional<Bytes> receive(ByteSpan frame);
    void abandon() { _step = Step::Idle; }

    /// The program memory has been erased at least once.
    bool erased = false;
    /// The packages since the last erasure, joined.
    Bytes flashed;
    /// The final package has arrived since the last erasure.
    bool complete = false;

private:
    enum class Step { Idle, Bridged, DownloadMode, Programming };

    std::optional<Bytes> program(ByteSpan package);

    Step _step = Step::Idle;
};

}  // namespace kelvo::sim
