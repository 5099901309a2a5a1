/*
 * Holds the R9GPS codec to the byte layout of its blocks: what it reads, what it writes back and
 * how it reports bad input. Blocks come from memoryBlock, whose last byte is the sum of the others
 * plus one, modulo 256, so a test spells out only the bytes it is about. Settings and totals are
 * decoded and encoded again. A log takes two steps: decodeLogHeader creates the Activity, and
 * decodeLog then fills it from samples and pauses laid end to end.
 */
#include "communication/R9GPS/R9GPSDecoder.h"

#include "TestBlocks.h"
#include "model/device/UnitR9GPS.h"
#include "model/device/totalvalues/TotalsR9GPS.h"
#include "support/RunFixture.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GpsCodec : public RunFixture
{
protected:
    /// At 18 km/h and 100 m, and 20 °C unless given.
    static Bytes sample(std::uint8_t metres, std::uint8_t degrees = 20)
    {
        // Temperature is stored 10 degrees up, speed in hundredths of km/h and altitude 1000 m up,
        // low byte first: 0x0708 is 1800, or 18 km/h, and 0x044C is 1100, or 100 m.
        return memoryBlock(27, {{3, {metres, 0, static_cast<std::uint8_t>(degrees + 10), 0x08, 0x07, 0x4C, 0x04}}});
    }

    /// Lasts a minute and a half, into the new year.
    static Bytes pause(std::uint8_t metres, std::uint8_t seconds)
    {
        // Stop and restart are year, month, day, hour, minute, second: 23:59:00 on 31 December
        // 2015 to 00:00:30 on 1 January 2016, so 90 seconds.
        return memoryBlock(34,
                           {{0, {1, 0, 0, metres, 0, 30}}, {18, {seconds, 15, 12, 31, 23, 59, 0, 16, 1, 1, 0, 0, 30}}});
    }

    std::shared_ptr<Activity> header(ByteRuns runs = {}) { return codec.decodeLogHeader(memoryBlock(74, runs), unit); }

    R9GPSDecoder& codec = R9GPSDecoder::getInstance();
    std::shared_ptr<Unit> unit = std::make_shared<UnitR9GPS>();
};

TEST_F(GpsCodec, IdentifiesOnlyItsOwnModel)
{
    // The serial number takes six bytes, here 1 + 2^40, which 32 bits could not hold. The nines
    // are filler that must not show up in the results.
    const auto found = codec.decodeInitialInformation(Bytes{160, 0x12, 9, 9, 9, 1, 0, 0, 0, 0, 1, 9});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->softwareRevision, u"10200"_s);
    EXPECT_EQ(found->serialNumber, u"1099511627777"_s);

    EXPECT_FALSE(codec.decodeInitialInformation(Bytes(16, 161)));
    // Ten bytes end just before the last byte of the serial number, so the right model number
    // alone is not enough.
    EXPECT_FALSE(codec.decodeInitialInformation(Bytes(10, 160)));
    EXPECT_EQ(warnings, QStringList(2, u"unit model not supported"_s));
}

TEST_F(GpsCodec, SettingsGoBackAsReadWithTheClockInUtc)
{
    EXPECT_FALSE(codec.encodeSettings(*unit));
    const Bytes values{0xC5, 0b1101'1110, 0b0001'1101, 0x0F, 0x27, 0x6D, 0x04, 0xC8, 0x32, 0x0A, 0x00};
    unit->currentSettings = codec.decodeSettings(memoryBlock(18, {{0, values}}), unit);

    const auto* settings = unit->currentSettings->as<SettingsR9GPS>();
    EXPECT_EQ(settings->timeZone, 5);
    EXPECT_EQ(settings->clockMode, u"12"_s);
    EXPECT_EQ(settings->language, u"pl"_s);
    EXPECT_EQ(settings->distanceUnit, u"mile"_s);
    EXPECT_EQ(settings->contrast, 3);
    EXPECT_EQ(settings->actualAltitude, -100);
    EXPECT_DOUBLE_EQ(settings->actualAirPressure, 1013.3);

    // 01:02:03 at two hours ahead of UTC is 23:02:03 on the day before, so the date written must
    // change too. The unit's own time zone of 5 plays no part.
    clock.setNow(QDateTime(QDate(2016, 3, 8), QTime(1, 2, 3), Qt::OffsetFromUTC, 7200));
    EXPECT_EQ(codec.encodeSettings(*unit), memoryBlock(18, {{0, values}, {11, {16, 3, 7, 23, 2, 3}}}));
}

TEST_F(GpsCodec, EveryPressureGoesBackAsRead)
{
    // Pressure is held as tenths above 900, so 1133 reads as 1013.3. Going through a double and
    // back could lose a tenth for some values, hence the run through all eleven bits.
    for (int tenths = 0; tenths < 2048; ++tenths) {
        const Bytes stored{static_cast<std::uint8_t>(tenths), static_cast<std::uint8_t>(tenths >> 8)};
        unit->currentSettings = codec.decodeSettings(memoryBlock(18, {{5, stored}}));
        const Bytes written = codec.encodeSettings(*unit).value();
        ASSERT_EQ(written[5] + 256 * written[6], tenths);
    }
}

TEST_F(GpsCodec, TotalsBeyond32BitsOfMillimetresGoBackAsRead)
{
    // Distance is whole metres in four bytes, then millimetres in two: 0x05F5DD18 is 99,999,000
    // and 0x0237 is 567. Time is in seconds, and 35,999,999 of them become hundredths.
    const Bytes block = memoryBlock(22, {{0, {0x18, 0xDD, 0xF5, 0x05, 0x37, 0x02, 0xFF, 0x50, 0x25, 0x02, 1,
                                              2,    3,    4,    5,    6,    16,   3,    7,    0x10, 0x27}}});
    const auto totals = codec.decodeTotals(block, unit);
    EXPECT_DOUBLE_EQ(totals->totalDistance1, 99'999'000.567);
    EXPECT_EQ(totals->totalTrainingTime1, 3'599'999'900);
    EXPECT_EQ(totals->as<TotalsR9GPS>()->resetDate, QDateTime(QDate(2016, 3, 7), QTime(0, 0)));
    EXPECT_EQ(codec.encodeTotals(*totals), block);
}

TEST_F(GpsCodec, TotalsSaturateInsteadOfWrappingAround)
{
    // 0x03FFFFFF seconds are 6,710,886,300 hundredths, more than 32 bits hold, so the total stops
    // at the maximum.
    const auto totals = codec.decodeTotals(memoryBlock(22, {{6, {0xFF, 0xFF, 0xFF, 0x03}}}), unit);
    EXPECT_EQ(totals->totalTrainingTime1, std::numeric_limits<std::uint32_t>::max());

    totals->totalAltiUp1 = 0x10'0000 * 100.0;
    // The fraction rounds to 1000 millimetres, which has to carry into the metres: 1235 and 0, not
    // 1234 and 1000.
    totals->totalDistance1 = 1234.9996;
    const auto reread = codec.decodeTotals(codec.encodeTotals(*totals), unit);
    EXPECT_EQ(reread->totalAltiUp1, 0xF'FFFF * 100.0);
    EXPECT_EQ(reread->totalDistance1, 1235);
}

TEST_F(GpsCodec, AnImpossibleResetDateStaysUntilTheTotalsAreReset)
{
    // 31 February has no QDate, so the block only comes back unchanged if the stored bytes outlive
    // the decoding.
    const Bytes block = memoryBlock(22, {{16, {16, 2, 31, 0x10, 0x27}}});
    const auto totals = codec.decodeTotals(block, unit);
    EXPECT_EQ(codec.encodeTotals(*totals), block);

    clock.setNow(QDateTime(QDate(2021, 5, 9), QTime(12, 0)));
    totals->reset();
    EXPECT_EQ(codec.encodeTotals(*totals), memoryBlock(22, {{16, {21, 5, 9, 0x10, 0x27}}}));
}

TEST_F(GpsCodec, DamagedSettingsAndTotalsAreErrorsButADamagedHeaderIsAWarning)
{
    EXPECT_FALSE(codec.decodeSettings(damaged(memoryBlock(18), 3)));
    // One byte short but with a matching checksum of its own, so the length must be checked as
    // well. It is reported with the same text.
    EXPECT_FALSE(codec.decodeSettings(memoryBlock(17)));
    EXPECT_FALSE(codec.decodeTotals(damaged(memoryBlock(22), 3), unit));
    EXPECT_FALSE(codec.decodeTotals({}, unit));
    EXPECT_FALSE(codec.decodeLogHeader(damaged(memoryBlock(74), 3), unit));
    EXPECT_FALSE(codec.decodeLogHeader(memoryBlock(73), unit));
    EXPECT_EQ(errors, QStringList(4, u"wrong checksum"_s));
    EXPECT_EQ(warnings, QStringList(2, u"wrong checksum"_s));
}

TEST_F(GpsCodec, AHeaderKeepsTheIdentifierUnderWhichItsMarksAreStored)
{
    // The fifteenth identifier byte is written as the single digit "f", and this exact text must
    // stay. Of 0xF9 only the lowest bit counts towards the time: 65,536 seconds. 300,000
    // ten-thousandths of a minute are half a degree; bit 0x10 of the top byte, clear for the
    // longitude and set for the latitude, goes with the minus and the plus.
    const auto log = header({{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
                             {16, {0, 0, 0xF9}},
                             {47, {70, 0xE0, 0x93, 0x04, 33, 0xF0, 0x49, 0x12}}});
    EXPECT_EQ(log->GUID, u"01020304-0506-0708-090a-0b0c0d0ef"_s);
    EXPECT_EQ(log->trainingTime, 6'553'600);
    EXPECT_EQ(log->longitudeStart, -70.5);
    EXPECT_EQ(log->latitudeStart, 33.25);
}

TEST_F(GpsCodec, PausesAndTheSampleAfterThemAdvanceByOneInterval)
{
    const auto log = header();
    ASSERT_TRUE(codec.decodeLog(*log, joined({sample(25), pause(5, 1), pause(15, 3), sample(25)})));

    const auto at = [](double time, double distance) {
        return testing::AllOf(testing::Field(&DataDefinition::trainingTimeAbsolute, time),
                              testing::Field(&DataDefinition::distanceAbsolute, distance));
    };
    // Times are hundredths of a second. Each pause counts from the last sample, not from the pause
    // before it: 5 m after 25 m gives 30, 15 m gives 40, and the next sample gives 50. The first
    // pause leaves a marker but no entry.
    EXPECT_THAT(log->entries, ElementsAre(at(0, 0), at(500, 25), at(800, 40), at(1000, 50)));
    ASSERT_THAT(log->markerList, ElementsAre(at(600, 30), at(800, 40), at(1000, 50)));
    EXPECT_EQ(log->markerList[1].duration, 9000);
    EXPECT_EQ(log->markerList[2].type, MarkerType::LAP);
}

TEST_F(GpsCodec, TheHeaderSuppliesPeaksAndTheAveragesThatNoSampleGives)
{
    // Each peak is a value and the number of its entry: 3600 is 36 km/h, or 10 m/s, for entry 2,
    // and 1200 is 200 m for entry 1. They replace what the samples say there.
    const auto log = header({{20, {0x10, 0x0E, 2, 0}}, {26, {0xB0, 0x04, 1, 0}}, {63, {3, 0, 0, 0, 4}}});
    ASSERT_TRUE(codec.decodeLog(*log, joined({sample(25, 10), sample(25, 20)})));

    EXPECT_EQ(log->entries[1].speed, 5);
    EXPECT_EQ(log->entries[2].speed, 10);
    EXPECT_EQ(log->entries[1].altitude, 200'000);
    EXPECT_EQ(log->entries[2].altitude, 100'000);
    EXPECT_EQ(log->averageInclineUphill, 3);
    EXPECT_EQ(log->averageInclineDownhill, 4);
    EXPECT_EQ(log->averageTemperature, 15);
}

TEST_F(GpsCodec, ABadLogFailsWithoutEndingTheSession)
{
    const auto log = header();
    // The flipped bit turns an altitude of 100 m into a believable 116 m, so only the checksum
    // gives it away.
    EXPECT_FALSE(codec.decodeLog(*log, joined({sample(25), damaged(sample(25), 8), sample(25)})));
    EXPECT_EQ(log->entries.size(), 1);
    EXPECT_FALSE(codec.decodeLog(*log, {}));
    EXPECT_FALSE(codec.decodeLog(*log, cutShort(sample(25))));
    EXPECT_EQ(warnings.size(), 3);
    EXPECT_THAT(errors, IsEmpty());

    // A block cut off at the end is dropped and the log still counts. Two entries also show that
    // decoding again starts afresh instead of adding to the failed attempt.
    EXPECT_TRUE(codec.decodeLog(*log, joined({sample(25), cutShort(pause(5, 1))})));
    EXPECT_EQ(log->entries.size(), 2);
}

}  // namespace
}  // namespace kelvo
