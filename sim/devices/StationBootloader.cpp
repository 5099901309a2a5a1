/*
 * Takes a firmware update in a fixed order: 's', 'e', 1792 lines, 'v', the same lines again, 'E'.
 * A frame out of turn returns false and leaves everything as it was. Only 's' is accepted at any
 * step; it starts over but keeps the flashed lines until the next 'e'.
 */
#include "sim/devices/StationBootloader.h"

#include <algorithm>

namespace kelvo::sim {
namespace {

constexpr std::size_t LINE_COUNT = 1792;
constexpr std::size_t LINE_LENGTH = 43;

}  // namespace

bool StationBootloader::receive(ByteSpan frame)
{
    if (frame.size() == LINE_LENGTH && frame[0] == ':')
        return takeLine(frame);
    // Empty and longer frames become 0 and are refused.
    switch (frame.size() == 1 ? frame[0] : 0) {
    case 's':
        return advance(true, Step::Started);
    case 'e':
        if (_step == Step::Started) {
            erased = true;
            complete = false;
            flashedLines.clear();
            // Reset only here, which is enough because verifying can't be reached without a new
            // erasure.
            _verifiedLines = 0;
        }
        return advance(_step == Step::Started, Step::Programming);
    case 'v':
        return advance(_step == Step::Programming && flashedLines.size() == LINE_COUNT, Step::Verifying);
    case 'E':
        if (!advance(_step == Step::Verifying && _verifiedLines == LINE_COUNT, Step::Idle))
            return false;
        complete = true;
        return true;
    default:
        return false;
    }
}

Bytes StationBootloader::flashedFile() const
{
    Bytes file;
    for (const Bytes& line : flashedLines) {
        file.insert(file.end(), line.begin(), line.end());
        file.push_back('\r');
        file.push_back('\n');
    }
    return file;
}

bool StationBootloader::takeLine(ByteSpan line)
{
    if (_step == Step::Programming && flashedLines.size() < LINE_COUNT) {
        flashedLines.emplace_back(line.begin(), line.end());
        return true;
    }
    // Lines must come back in their flashed order. A mismatch doesn't move the count, so the same
    // line can be sent again.
    if (_step == Step::Verifying && _verifiedLines < flashedLines.size() &&
        std::ranges::equal(line, flashedLines[_verifiedLines])) {
        ++_verifiedLines;
        return true;
    }
    return false;
}

bool StationBootloader::advance(bool isInTurn, Step next)
{
    if (isInTurn)
        _step = next;
    return isInTurn;
}

}  // namespace kelvo::sim
