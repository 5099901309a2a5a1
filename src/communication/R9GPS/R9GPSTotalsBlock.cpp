/*
 * Translates lifetime totals between the model and a memory block of the GPS computer. Both
 * directions use one table of bit fields, so a moved field changes reading and writing together.
 * The model holds metres, hundredths of a second and millimetres of altitude, and the block holds
 * whole metres with a millimetre remainder, seconds and decimetres. Reading keeps the reset date
 * both decoded and raw, and writing falls back to the raw bits when the date is invalid.
 */
#include "communication/R9GPS/R9GPSBlocks.h"
#include "communication/R9GPS/R9GPSDecoder.h"
#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "core/utils/Numbers.h"

#include <QDate>

#include <algorithm>
#include <cstdint>

namespace kelvo::r9gps {
namespace {

// {byte, bit, width}
constexpr BitField DISTANCE_METRES{0, 0, 28};
constexpr BitField DISTANCE_MILLIMETRES{4, 0, 10};
constexpr BitField SECONDS{6, 0, 26};
constexpr BitField DESCENT_DECIMETRES{10, 0, 20};
constexpr BitField CLIMB_DECIMETRES{13, 0, 20};
// Covers the three bytes of the year, month and day below, including the five bits that those
// fields leave out.
constexpr BitField RESET_DATE{16, 0, 24};
constexpr BitField RESET_YEAR{16, 0, 6};
constexpr BitField RESET_MONTH{17};
constexpr BitField RESET_DAY{18, 0, 5};
constexpr BitField MAXIMUM_ALTITUDE{19, 0, 16};

constexpr int FIRST_YEAR = 2000;

/// A lifetime counter that wrapped around would lose nearly all of its value.
void writeSaturated(Bytes& block, BitField field, std::int64_t value)
{
    // `BitField::write` keeps just the low bits, so 2^28 metres would be stored as 0. The clamp
    // stores 268,435,455 instead, and a negative value becomes 0.
    field.write(block, std::clamp<std::int64_t>(value, 0, field.maximum()));
}

void writeResetDate(Bytes& block, const TotalsR9GPS& totals)
{
    if (!totals.resetDate.isValid()) {
        RESET_DATE.write(block, totals.storedResetDate);
        return;
    }
    // Midnight on 1 May at UTC+2 is still 30 April in UTC, so the day is taken from local time.
    const QDate date = totals.resetDate.toLocalTime().date();
    RESET_YEAR.write(block, date.year() - FIRST_YEAR);
    RESET_MONTH.write(block, date.month());
    RESET_DAY.write(block, date.day());
}

}  // namespace

void readTotals(ByteSpan block, TotalsR9GPS& totals)
{
    totals.totalDistance1 = DISTANCE_METRES.read(block) + DISTANCE_MILLIMETRES.read(block) / 1000.0;
    totals.totalTrainingTime1 = coding::decodeTotalTime(SECONDS.read(block));
    totals.totalAltiDown1 = DESCENT_DECIMETRES.read(block) * 100.0;
    totals.totalAltiUp1 = CLIMB_DECIMETRES.read(block) * 100.0;
    totals.resetDate =
        QDate(FIRST_YEAR + RESET_YEAR.read(block), RESET_MONTH.read(block), RESET_DAY.read(block)).startOfDay();
    totals.storedResetDate = RESET_DATE.read<std::uint32_t>(block);
    totals.maximumAltitude1 = coding::decodeAltitude(MAXIMUM_ALTITUDE.read(block));
}

Bytes writeTotals(const Totals& totals)
{
    Bytes block = R9GPSDecoder::fillArray(R9GPSDecoder::TOTALS_SIZE - 1);
    // Rounding comes before the split, so a carry reaches the metres: 12.9996 m becomes 13,000 mm,
    // stored as 13 and 0.
    const auto millimetres = toInteger<std::int64_t>(roundHalfUp(totals.totalDistance1 * 1000));
    writeSaturated(block, DISTANCE_METRES, millimetres / 1000);
    writeSaturated(block, DISTANCE_MILLIMETRES, millimetres % 1000);
    writeSaturated(block, SECONDS, totals.totalTrainingTime1 / 100);
    writeSaturated(block, DESCENT_DECIMETRES, toInteger<std::int64_t>(totals.totalAltiDown1 / 100));
    writeSaturated(block, CLIMB_DECIMETRES, toInteger<std::int64_t>(totals.totalAltiUp1 / 100));
    if (const auto* dated = totals.as<TotalsR9GPS>())
        writeResetDate(block, *dated);
    writeSaturated(block, MAXIMUM_ALTITUDE, coding::encodeAltitude(totals.maximumAltitude1));
    return block;
}

}  // namespace kelvo::r9gps
