/*
 * Holds a copy of the unit's memory, hands out views of its blocks and lets some of them be
 * replaced. Replacements go through `put`, which writes the block and then refreshes the flag
 * block in the same copy. Nothing is sent from here; the changed image lies ready in `bytes()`.
 */
#include "communication/R9GPS/R9GPSMemoryImage.h"

#include "communication/ChecksumUtil.h"
#include "communication/R9GPS/R9GPSDecoder.h"
#include "core/helper/Array_helper.h"

#include <bit>

namespace kelvo {
namespace {

constexpr std::size_t POSITION_INITIAL_INFORMATION = 0;
constexpr std::size_t POSITION_UPDATE_FLAG = 16;
constexpr std::size_t POSITION_SETTINGS = 32;
constexpr std::size_t POSITION_TOTALS = 64;
constexpr std::size_t POSITION_DELETION_MARKER = 112;

constexpr std::size_t LENGTH_INITIAL_INFORMATION = 12;
constexpr std::size_t LENGTH_SETTINGS = R9GPSDecoder::SETTINGS_SIZE;
constexpr std::size_t LENGTH_TOTALS = R9GPSDecoder::TOTALS_SIZE;

/// In the first byte of the flag block.
constexpr std::uint8_t UPDATE_FLAG_SETTINGS = 16;
constexpr std::uint8_t UPDATE_FLAG_TOTALS = 32;
/// In its second byte.
constexpr std::uint8_t UPDATE_FLAG_ALWAYS = 2;
constexpr std::uint8_t UPDATE_FLAG_TRIP_DATA_RESET = 4;

constexpr std::array<std::uint8_t, 3> DELETION_MARKER{0, 0, 1};

}  // namespace

R9GPSMemoryImage::R9GPSMemoryImage(ByteSpan bytes) : _bytes(LENGTH_EEPROM)
{
    Array_helper::mergeInto(bytes, _bytes, 0);
}

ByteSpan R9GPSMemoryImage::initialInformation() const
{
    // A view into the image, not a copy, so a later `put` to the same bytes shows through it.
    return bytes().subspan(POSITION_INITIAL_INFORMATION, LENGTH_INITIAL_INFORMATION);
}

ByteSpan R9GPSMemoryImage::settings() const
{
    return bytes().subspan(POSITION_SETTINGS, LENGTH_SETTINGS);
}

ByteSpan R9GPSMemoryImage::totals() const
{
    return bytes().subspan(POSITION_TOTALS, LENGTH_TOTALS);
}

void R9GPSMemoryImage::putSettings(ByteSpan block)
{
    put(POSITION_SETTINGS, block, UPDATE_FLAG_SETTINGS);
}

void R9GPSMemoryImage::putTotals(ByteSpan block)
{
    put(POSITION_TOTALS, block, UPDATE_FLAG_TOTALS);
}

void R9GPSMemoryImage::markLogsDeleted()
{
    put(POSITION_DELETION_MARKER, DELETION_MARKER, UPDATE_FLAG_TRIP_DATA_RESET);
}

// The flags build up over calls: settings and then totals give 16 | 32 = 48 in the first byte, 2
// in the second and a count of 2 set bits in the third. The checksum comes last because it covers
// those three.
const R9GPSMemoryImage::UpdateFlags& R9GPSMemoryImage::generateUpdateFlagData(std::uint8_t flag)
{
    const bool resetsTripData = flag == UPDATE_FLAG_TRIP_DATA_RESET;
    _updateFlags[resetsTripData ? 1 : 0] |= flag;
    _updateFlags[1] |= UPDATE_FLAG_ALWAYS;
    _updateFlags[2] = static_cast<std::uint8_t>(std::popcount(_updateFlags[0]) + (resetsTripData ? 1 : 0));
    _updateFlags[3] = ChecksumUtil::calculateCrcValue(ByteSpan(_updateFlags).first(3), 1);
    return _updateFlags;
}

// The flags come from `_updateFlags`, not from the bytes read, so the first change overwrites
// whatever the unit had stored there.
void R9GPSMemoryImage::put(std::size_t position, ByteSpan block, std::uint8_t flag)
{
    Array_helper::mergeInto(block, _bytes, position);
    Array_helper::mergeInto(generateUpdateFlagData(flag), _bytes, POSITION_UPDATE_FLAG);
}

}  // namespace kelvo
