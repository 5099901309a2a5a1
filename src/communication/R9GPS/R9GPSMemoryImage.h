#pragma once

#include "platform/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvo {

/// The first 1024 bytes of the GPS computer's memory. The unit takes them back only as a whole, with a block of flags
/// that tells it what has changed. A flag stays set for all later writes of the same image.
class R9GPSMemoryImage
{
public:
    static constexpr std::size_t LENGTH_EEPROM = 1024;

    /// Takes `LENGTH_EEPROM` bytes as read from the unit.
    explicit R9GPSMemoryImage(ByteSpan bytes);

    [[nodiscard]] ByteSpan bytes() const { return _bytes; }
    [[nodiscard]] ByteSpan initialInformation() const;
    [[nodiscard]] ByteSpan settings() const;
    [[nodiscard]] ByteSpan totals() const;

    void putSettings(ByteSpan block);
    void putTotals(ByteSpan block);
    void markLogsDeleted();

private:
    using UpdateFlags = std::array<std::uint8_t, 4>;

    static constexpr UpdateFlags UPDATE_FLAGS_DEFAULT_DATA{0, 0, 0, 1};

    const UpdateFlags& generateUpdateFlagData(std::uint8_t flag);
    void put(std::size_t position, ByteSpan block, std::uint8_t flag);

    Bytes _bytes;
    UpdateFlags _updateFlags = UPDATE_FLAGS_DEFAULT_DATA;
};

}  // namespace kelvo
