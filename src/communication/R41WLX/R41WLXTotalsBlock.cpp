/*
 * Converts the totals block to the totals model and back, with tables of bit fields and member
 * pointers that both directions share. Distances and training times are spread over two fields,
 * which reading joins and writing takes apart again. Times and climbs are stored more coarsely
 * than the model holds them, so their remainders don't survive a round trip.
 */
#include "communication/R41WLX/R41WLXBlocks.h"
#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "core/utils/Numbers.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace kelvo::r41wlx {
namespace {

using T = TotalsR41WLX;

/// A counter that is stored in one field.
template <typename Value>
struct Counter
{
    BitField field;
    Value T::*total;
};

/// A counter that is stored in two.
template <typename Value>
struct SplitCounter
{
    // Holds the whole metres of a distance, or the topmost bits of a time.
    BitField high;
    BitField low;
    Value T::*total;
};

// {byte, bit, width}

/// Signed whole metres, and ten-thousandths of a metre. The ten bits of the first two hold only a tenth of these.
constexpr auto DISTANCES = std::to_array<SplitCounter<double>>({
    {{0, 0, 32}, {4, 0, 10}, &T::totalDistance1},
    {{6, 0, 32}, {10, 0, 10}, &T::totalDistance2},
    {{34, 0, 32}, {38, 0, 16}, &T::totalDistanceUp1},
    {{40, 0, 32}, {44, 0, 16}, &T::totalDistanceUp2},
    {{46, 0, 32}, {50, 0, 16}, &T::totalDistanceDown1},
    {{52, 0, 32}, {56, 0, 16}, &T::totalDistanceDown2},
});
// A distance of 1234.5 is stored as 1234 and 5000 where the fraction has 16 bits.
constexpr double FRACTIONS_PER_METRE = 10'000;

/// Seconds.
constexpr auto TIMES = std::to_array<SplitCounter<std::uint32_t>>({
    {{11, 4, 2}, {12, 0, 24}, &T::totalTrainingTime1},
    {{11, 6, 2}, {15, 0, 24}, &T::totalTrainingTime2},
});

/// Decimetres.
constexpr auto CLIMBS = std::to_array<Counter<double>>({
    {{18, 0, 24}, &T::totalAltiUp1},
    {{21, 0, 24}, &T::totalAltiUp2},
    {{24, 0, 24}, &T::totalAltiDown1},
    {{27, 0, 24}, &T::totalAltiDown2},
});

constexpr auto ALTITUDES = std::to_array<Counter<double>>({
    {{30, 0, 16}, &T::maximumAltitude1},
    {{32, 0, 16}, &T::maximumAltitude2},
});

constexpr auto CALORIES = std::to_array<Counter<int>>({
    {{58, 0, 24}, &T::totalCal1},
    {{61, 0, 24}, &T::totalCal2},
});

}  // namespace

void readTotals(ByteSpan block, TotalsR41WLX& totals)
{
    for (const auto& [metres, fraction, total] : DISTANCES)
        totals.*total = metres.read<std::int32_t>(block) + fraction.read(block) / FRACTIONS_PER_METRE;
    // The two high bits are moved above the 24 low ones: high 1 and low 5 give 16777221 seconds.
    // Together the 26 bits end at 67108863.
    for (const auto& [high, low, total] : TIMES)
        totals.*total = coding::decodeTotalTime((high.read(block) << low.width) | low.read(block));
    for (const auto& [field, total] : CLIMBS)
        totals.*total = field.read(block) * 100.0;
    for (const auto& [field, total] : ALTITUDES)
        totals.*total = coding::decodeAltitude(field.read(block));
    for (const auto& [field, total] : CALORIES)
        totals.*total = field.read(block);
}

void writeTotals(Bytes& block, const TotalsR41WLX& totals)
{
    for (const auto& [metres, fraction, total] : DISTANCES) {
        // Rounding down, not towards zero, keeps the fraction positive for distances below zero:
        // -0.25 splits into -1 and 7500, which reading adds up to -0.25 again.
        const double whole = std::floor(totals.*total);
        metres.write(block, toInteger<std::int64_t>(whole));
        // The fraction can round up to a full 10000, as for 5.99996. In a 16-bit field that still
        // fits, and 5 + 10000 / 10000 reads back as 6.
        fraction.write(block, toInteger<int>(roundHalfUp((totals.*total - whole) * FRACTIONS_PER_METRE)));
    }
    for (const auto& [high, low, total] : TIMES) {
        // The model counts hundredths of a second, and the integer division drops what is left:
        // 360050 becomes 3600.
        const std::uint32_t seconds = totals.*total / 100;
        high.write(block, seconds >> low.width);
        // The whole number is passed on, so the result depends on the field keeping just its own
        // 24 low bits. The bits above them went into the high field.
        low.write(block, seconds);
    }
    for (const auto& [field, total] : CLIMBS)
        field.write(block, toInteger<std::int64_t>(totals.*total / 100));
    for (const auto& [field, total] : ALTITUDES)
        field.write(block, coding::encodeAltitude(totals.*total));
    for (const auto& [field, total] : CALORIES)
        field.write(block, totals.*total);
}

}  // namespace kelvo::r41wlx
