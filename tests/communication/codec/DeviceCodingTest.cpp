/*
 * Checks how bit fields and dates are read from device bytes, including values that overflow their
 * field or the calendar.
 */
#include "communication/codec/DeviceCoding.h"

#include "communication/codec/BitField.h"
#include "platform/Text.h"
#include "support/Printers.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <ctime>

namespace kelvo {
namespace {

constexpr coding::DateTimeFields DATE{
    .firstYear = 2000, .year{0}, .month{1}, .day{2}, .hour{3}, .minute{4}, .second{5}};

// The C library takes up a changed TZ when tzset is called.
void setTimeZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}

TEST(BitField, SpansBytesAndSparesItsNeighbours)
{
    constexpr BitField FIELD{1, 5, 13};
    Bytes block(5, 0xFF);
    // Bit 17 lies beyond the 13 bits and is cut off. The rest is split into 3, 8 and 2 bits,
    // lowest first.
    FIELD.write(block, 0x2'0000 + 0b10'0000'0001'010);
    EXPECT_EQ(block, Bytes({0xFF, 0b0101'1111, 0b0000'0001, 0b1111'1110, 0xFF}));
    EXPECT_EQ(FIELD.read(block), 0b10'0000'0001'010);
}

TEST(DeviceCoding, ImpossibleDatesRollOver)
{
    EXPECT_EQ(DATE.read(Bytes{15, 2, 30, 24, 60, 61}), QDateTime(QDate(2015, 3, 3), QTime(1, 1, 1)));
    EXPECT_EQ(DATE.read(Bytes{15, 13, 1, 0, 0, 0}), QDateTime(QDate(2016, 1, 1), QTime(0, 0)));
    // Month 0 of 2000 is December 1999, and its day 0 is 30 November.
    EXPECT_EQ(DATE.read(Bytes(6)), QDateTime(QDate(1999, 11, 30), QTime(0, 0)));
}

TEST(DeviceCoding, DatesAreLocalAndSurviveTheChangeToSummerTime)
{
    // The zone applies to the whole process, so it is put back however the test ends.
    const auto restore = qScopeGuard([zone = qgetenv("TZ")] { setTimeZone(zone); });
    setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");

    EXPECT_EQ(DATE.read(Bytes{24, 7, 1, 12, 0, 0}), QDateTime(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC));
    // 02:30 is skipped that night; read with the winter offset it is 01:30 UTC.
    EXPECT_EQ(DATE.read(Bytes{24, 3, 31, 2, 30, 0}), QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC));
}

}  // namespace
}  // namespace kelvo
