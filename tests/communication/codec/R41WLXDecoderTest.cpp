/*
 * Feeds hand-made memory blocks to the wireless decoder and checks the values and the bytes that
 * it writes back. The decoder is one shared instance that keeps the last settings it accepted:
 * encodeSettings takes no argument and builds on them, so the order of decodeSettings, setUnit and
 * encodeSettings matters. Totals and logs are handed in and out by the caller instead. Refused
 * settings and totals raise errors, whereas a bad header or log leaves just a warning.
 */
#include "communication/R41WLX/R41WLXDecoder.h"

#include "TestBlocks.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/UnitR9GPS.h"
#include "support/RunFixture.h"

#include <cstdint>
#include <memory>

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WirelessCodec : public RunFixture
{
protected:
    // The members are initialised before this body runs, although they are declared at the end of
    // the class. The decoder outlives the fixture, so each test has to give it its own unit.
    WirelessCodec() { codec.setUnit(unit); }

    static std::shared_ptr<Unit> wirelessUnit(const QString& serialNumber)
    {
        auto result = std::make_shared<UnitR41WLX>();
        result->serialNumber = serialNumber;
        return result;
    }

    // Four fixed bytes follow the memory block, so settings take 39 bytes and totals 69. Tests
    // that damage byte 38 or 66 hit this tail and not the values.
    static Bytes settingsBlock(ByteRuns runs = {}) { return joined({memoryBlock(35, runs), {255, 201, 154, 59}}); }
    static Bytes totalsBlock(ByteRuns runs = {}) { return joined({memoryBlock(65, runs), {255, 201, 154, 59}}); }

    /// Descends by 10 %.
    static Bytes sample(std::uint8_t rotations) { return {0x0A, rotations, 0, 0, 0, 0, 0, 0, 0x80}; }

    /// Lasts from 16:40:30 to 16:47:45 on 7 March 2016.
    static Bytes pause(std::uint8_t rotations, std::uint8_t seconds)
    {
        // The seconds sit above the three lowest bits of their byte, so 4 is stored as 32.
        return {1,    rotations, 0,    0,    static_cast<std::uint8_t>(seconds << 3),
                0,    0x00,      0x3D, 0x33, 0xDE,
                0x81, 0x10,      0xF8, 0xB6, 0x10,
                0,    0,         0};
    }

    /// A wheel of two metres, and a peak of 36 km/h at the third entry.
    std::shared_ptr<Activity> header()
    {
        // Numbers are stored with the low byte first: 0xD0, 0x07 is 2000 mm, and 0x10, 0x0E is
        // 3600, or 36 km/h in hundredths. The 2 at offset 31 counts entries from 0.
        return codec.decodeLogHeader(
            memoryBlock(115, {{0, {0x0E, 0x0F, 0x10}}, {31, {2}}, {42, {0xD0, 0x07}}, {53, {0x10, 0x0E}}}));
    }

    R41WLXDecoder& codec = R41WLXDecoder::getInstance();
    std::shared_ptr<Unit> unit = wirelessUnit(u"1"_s);
};

TEST_F(WirelessCodec, SettingsGoBackAsReadWithTheLocalTime)
{
    const Bytes values{0b1000'1110, 0b1010'0101, 0x6B, 0x08, 7,   0xD0, 0x07, 0,  1, 41,
                       0x4C,        0x1D,        185,  100,  160, 55,   65,   75, 85};
    // Altitudes are tenths of a metre raised by 10000: the second one, 10, gives (10 - 10000) *
    // 100 = -999,000 mm. The last two bytes are 0x0C6C, whose low eleven bits are 1132, and 900 +
    // 113.2 makes a pressure of 1013.2.
    const Bytes altitudes{0x10, 0x27, 0x0A, 0x00, 0xC8, 0x32, 0x6C, 0x0C};
    const auto settings = codec.decodeSettings(settingsBlock({{0, values}, {23, altitudes}}));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->unit.lock(), unit);
    EXPECT_EQ(settings->language, u"de"_s);
    EXPECT_EQ(settings->trainingZone, u"ownZone"_s);
    EXPECT_EQ(settings->distanceUnit, u"mile"_s);
    EXPECT_EQ(settings->gender, u"female"_s);
    EXPECT_EQ(settings->tireSize1, u"7"_s);
    EXPECT_EQ(settings->bodyWeight, 75'000);
    EXPECT_EQ(settings->homeAltitude2, -999'000);
    EXPECT_DOUBLE_EQ(settings->actualAirPressure, 1013.2);
    EXPECT_EQ(settings->altitudeReference, u"seaLevel"_s);

    // Date and time are taken from the clock and not from the block that was read. They land at
    // offset 19 as 7, 3 and 2016 with its low byte first, and at offset 31 as 14, 2, 3.
    clock.setNow(QDateTime(QDate(2016, 3, 7), QTime(14, 2, 3)));
    EXPECT_EQ(codec.encodeSettings(),
              settingsBlock({{0, values}, {19, {7, 3, 0xE0, 0x07}}, {23, altitudes}, {31, {14, 2, 3}}}));
}

TEST_F(WirelessCodec, EveryPressureGoesBackAsRead)
{
    // Covers all values of eleven bits, since a conversion through a fraction can go wrong by one
    // tenth for a few of them and be right for the rest.
    for (int tenths = 0; tenths < 2048; ++tenths) {
        codec.decodeSettings(
            settingsBlock({{29, {static_cast<std::uint8_t>(tenths), static_cast<std::uint8_t>(tenths >> 8)}}}));
        const Bytes written = codec.encodeSettings().value();
        ASSERT_EQ(written[29] + 256 * written[30], tenths);
    }
}

TEST_F(WirelessCodec, TheWheelModesFollowTheTireSizes)
{
    const auto settings = codec.decodeSettings(settingsBlock({{4, {7}}, {8, {0b01}}}));
    // The decoder shares this object, so changes made here reach encodeSettings. Size 0 clears the
    // first wheel's bit and size 25 sets the second's, which turns 0b01 into 0b10. Encoding also
    // updates the mode in the object itself.
    settings->tireSize1 = u"0"_s;
    settings->tireSize2 = u"25"_s;
    const Bytes written = codec.encodeSettings().value();
    EXPECT_THAT(Bytes({written[4], written[7], written[8]}), ElementsAre(0, 25, 0b10));
    EXPECT_EQ(settings->wheelSize1Mode, u"manualSelection"_s);
}

TEST_F(WirelessCodec, RefusedSettingsAreNeverEncoded)
{
    // Damage among the values, damage in the tail and a missing end are all refused with the same
    // message.
    for (const Bytes& block : {damaged(settingsBlock(), 9), damaged(settingsBlock(), 38), cutShort(settingsBlock())})
        EXPECT_FALSE(codec.decodeSettings(block));
    EXPECT_EQ(errors, QStringList(3, u"R41WLXDecoder > decodeSettings: invalid checksum"_s));
    EXPECT_FALSE(codec.encodeSettings());

    codec.decodeSettings(settingsBlock({{9, {41}}}));
    // A refused block must not replace the settings accepted before it, hence the 41 below.
    codec.decodeSettings(damaged(settingsBlock(), 9));
    EXPECT_EQ(codec.encodeSettings().value()[9], 41);
}

TEST_F(WirelessCodec, AnotherDeviceIsNeverSentItsPredecessorsSettings)
{
    codec.decodeSettings(settingsBlock());
    // A GPS computer in between does not cost the wireless unit its settings. They are given up
    // when a wireless unit with another serial number follows.
    codec.setUnit(std::make_shared<UnitR9GPS>());
    codec.setUnit(unit);
    EXPECT_TRUE(codec.encodeSettings());
    codec.setUnit(wirelessUnit(u"2"_s));
    EXPECT_FALSE(codec.encodeSettings());
}

TEST_F(WirelessCodec, TotalsGoBackAsRead)
{
    // A distance is a whole number followed by ten-thousandths: 0x04D2 and 1 give 1234.0001, while
    // 10 and 0x1388 give 10.5. The first training time is 35,999,999 seconds in hundredths, which
    // no longer fits a signed 32-bit number.
    const Bytes block = totalsBlock({
        {0, {0xD2, 0x04, 0, 0, 1, 0, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0b0110'0011, 0xFF, 0x50, 0x25, 0, 0, 0}},
        {18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0x0A, 0x00, 0xC8, 0x32}},
        {34,
         {10, 0, 0, 0, 0x88, 0x13, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 0x9F, 0x86, 0x01, 4, 5, 6}},
    });
    const auto totals = codec.decodeTotals(block, unit);
    ASSERT_TRUE(totals);
    EXPECT_DOUBLE_EQ(totals->totalDistance1, 1234.0001);
    EXPECT_EQ(totals->totalDistanceUp1, 10.5);
    EXPECT_EQ(totals->totalTrainingTime1, 3'599'999'900);
    EXPECT_EQ(totals->totalTrainingTime2, 1'677'721'600);
    EXPECT_EQ(totals->totalCal1, 99'999);
    EXPECT_EQ(codec.encodeTotals(*totals), block);

    // The fraction of this distance has twelve bits, so 5000 ten-thousandths come back as 5000 -
    // 4096 = 904. The bits cut off must not spill into the first training time, which is compared
    // last.
    totals->totalDistance2 = 1234.5;
    const auto reread = codec.decodeTotals(codec.encodeTotals(*totals), unit);
    EXPECT_DOUBLE_EQ(reread->totalDistance2, 1234.0904);
    EXPECT_EQ(reread->totalTrainingTime1, totals->totalTrainingTime1);
}

TEST_F(WirelessCodec, TotalsCanBeCheckedWithoutRaisingTheirError)
{
    const Bytes block = damaged(totalsBlock(), 66);
    EXPECT_FALSE(codec.isValidTotalsBlock(block));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_FALSE(codec.decodeTotals(block, unit));
    EXPECT_THAT(errors, ElementsAre(u"R41WLXDecoder > decodeTotals: invalid data"_s));
}

TEST_F(WirelessCodec, AWriteReplyPassesByItsStatusByte)
{
    // The outer bytes are the same in the first two replies, so the middle one decides: 0 passes
    // and 1 does not. A reply without its third byte is refused too.
    EXPECT_TRUE(codec.isValidCheckSum(Bytes{238, 0, 77}));
    EXPECT_FALSE(codec.isValidCheckSum(Bytes{238, 1, 77}));
    EXPECT_FALSE(codec.isValidCheckSum(Bytes{238, 0}));
}

TEST_F(WirelessCodec, PausesAndTheSampleAfterThemAdvanceByOneInterval)
{
    const auto log = header();
    EXPECT_EQ(log->GUID, u"0ef1000-0000-0000-0000-000000000000"_s);
    // Seconds and rotations of a pause count from the last full sample and not from the previous
    // pause. After 500 hundredths and 20 m, the pauses at 1, 2 and 4 s with 2, 4 and 7 rotations
    // of 2 m fall at 600, 700 and 900, and at 24, 28 and 34 m. The closing sample then adds a
    // single interval to the first one, giving 1000 and 40 m.
    ASSERT_TRUE(codec.decodeLog(*log, joined({sample(10), pause(2, 1), pause(4, 2), pause(7, 4), sample(10)})));

    const auto at = [](double time, double distance) {
        return testing::AllOf(testing::Field(&DataDefinition::trainingTimeAbsolute, time),
                              testing::Field(&DataDefinition::distanceAbsolute, distance));
    };
    ASSERT_THAT(log->entries, ElementsAre(at(0, 0), at(500, 20), at(900, 34), at(1000, 40)));
    ASSERT_THAT(log->markerList, ElementsAre(at(600, 24), at(700, 28), at(900, 34), at(1000, 40)));
    EXPECT_EQ(log->markerList[2].number, 2);
    // From 16:40:30 to 16:47:45 are 435 seconds, given in hundredths.
    EXPECT_EQ(log->markerList[2].duration, 43'500);
    EXPECT_EQ(log->entries[0].incline, -10);
    // The header's peak of 36 km/h is 10 m/s.
    EXPECT_EQ(log->entries[3].speed, 10);
}

TEST_F(WirelessCodec, ABadHeaderOrLogFailsWithoutEndingTheSession)
{
    EXPECT_FALSE(codec.decodeLogHeader(damaged(memoryBlock(115), 40)));
    const auto log = header();
    EXPECT_FALSE(codec.decodeLog(*log, cutShort(sample(10))));
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_THAT(errors, IsEmpty());

    // A log that breaks off after a whole sample is still accepted, and the incomplete pause is
    // left out.
    EXPECT_TRUE(codec.decodeLog(*log, joined({sample(10), cutShort(pause(2, 1))})));
    EXPECT_EQ(log->entries.size(), 1);
    EXPECT_EQ(log->markerList.size(), 1);
}

}  // namespace
}  // namespace kelvo
