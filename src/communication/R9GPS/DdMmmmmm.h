#pragma once

#include "communication/codec/BitField.h"
#include "platform/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace kelvo {

/// A coordinate in degrees and minutes, as the GPS computer logs it.
struct DdMmmmmm
{
    enum Direction : std::uint8_t { DIRECTION_NORTH, DIRECTION_EAST, DIRECTION_SOUTH, DIRECTION_WEST };

    /// A byte of degrees at `offset`, then 20 bits of ten-thousandths of a minute.
    static DdMmmmmm read(ByteSpan block, std::size_t offset, Direction direction)
    {
        return {BitField{offset}.read<std::uint32_t>(block), BitField{offset + 1, 0, 20}.read(block) / 10'000.0,
                direction};
    }

    static double readLatitude(ByteSpan block, std::size_t offset, BitField isNorth)
    {
        return read(block, offset, isNorth.isSet(block) ? DIRECTION_NORTH : DIRECTION_SOUTH).toLatLon();
    }

    static double readLongitude(ByteSpan block, std::size_t offset, BitField isEast)
    {
        return read(block, offset, isEast.isSet(block) ? DIRECTION_EAST : DIRECTION_WEST).toLatLon();
    }

    /// Decimal degrees, south and west negative.
    double toLatLon() const
    {
        const double degrees = degree + minutes / 60;
        // Subtracting keeps a sample without a fix at 0, where negating would give -0.
        return direction == DIRECTION_SOUTH || direction == DIRECTION_WEST ? 0 - degrees : degrees;
    }

    std::uint32_t degree = 0;
    double minutes = 0;
    Direction direction = DIRECTION_NORTH;
};

}  // namespace kelvo
