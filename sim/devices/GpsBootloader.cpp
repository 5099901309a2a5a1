/*
 * Plays the receiving end of a firmware update as a state machine: three exact frames in a fixed
 * order lead to programming, where frames are stored as packages and no longer compared with
 * commands, while a frame out of turn leaves the step unchanged.
 */
#include "sim/devices/GpsBootloader.h"

#include "sim/devices/Packing.h"

#include <cstddef>

namespace kelvo::sim {

std::optional<Bytes> GpsBootloader::receive(ByteSpan frame)
{
    if (_step == Step::Idle && sameBytes(frame, {88, 8, 0, 0, 0, 0, 1, 97})) {
        _step = Step::Bridged;
        return Bytes{167, 8, 0, 0, 4, 0, 1, 180};
    }
    if (_step == Step::Bridged && sameBytes(frame, {129, 6, 0, 0, 2, 13})) {
        _step = Step::DownloadMode;
        return Bytes{177, 6, 0, 0, 0, 13};
    }
    if (_step == Step::DownloadMode && sameBytes(frame, {129, 6, 0, 1, 2, 13})) {
        _step = Step::Programming;
        erased = true;
        complete = false;
        flashed.clear();
        return Bytes{19, 177, 6, 0, 1, 0, 13, 177, 6, 0, 1, 0, 13, 35, 17};
    }
    return _step == Step::Programming ? program(frame) : std::nullopt;
}

std::optional<Bytes> GpsBootloader::program(ByteSpan package)
{
    constexpr std::size_t FULL_PACKAGE = 77;
    if (package.size() > FULL_PACKAGE)
        return std::nullopt;
    flashed.insert(flashed.end(), package.begin(), package.end());
    // A full package asks for more and a shorter one is the last: 200 bytes come as 77, 77 and 46.
    if (package.size() == FULL_PACKAGE)
        return Bytes{19, 17};
    _step = Step::Idle;
    complete = true;
    return Bytes{19, 178, 6, 0, 0, 0, 13, 178, 6, 0, 0, 0, 13};
}

}  // namespace kelvo::sim
