#pragma once

#include "platform/Bytes.h"

#include <algorithm>

namespace kelvo {

/// One input of a fuzzer, taken apart from the front. Past its end it gives zeros.
class FuzzInput
{
public:
    explicit FuzzInput(ByteSpan bytes) : _bytes(bytes) {}

    Bytes take(std::size_t count)
    {
        const ByteSpan head = _bytes.first(std::min(count, _bytes.size()));
        _bytes = _bytes.subspan(head.size());
        Bytes taken(head.begin(), head.end());
        taken.resize(count);
        return taken;
    }

    std::uint8_t takeByte() { return take(1).front(); }
    Bytes takeRest() { return take(_bytes.size()); }
    QByteArray takeText() { return toQByteArray(takeRest()); }

private:
    ByteSpan _bytes;
};

/// Each target runs one input in a run of its own and states with GoogleTest's expectations what must hold for any
/// input. The first byte chooses among the target's ways in.
///@{
/// What a device of either family sends, through to the FIT and TCX files.
void fuzzDevice(FuzzInput input);
/// The answers of the web services.
void fuzzService(FuzzInput input);
/// A firmware file, from its download into the simulated bootloader.
void fuzzFirmware(FuzzInput input);
/// The settings store and the language files.
void fuzzFile(FuzzInput input);
///@}

}  // namespace kelvo
