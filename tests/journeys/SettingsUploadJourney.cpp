/*
 * Checks that an upload of the settings changes exactly the edited bytes in a simulated unit, and
 * that failed uploads end in the right place. A test edits values on the screen and names the
 * fields it expects, and the fixture takes the memory before the upload, applies those fields and
 * the clock to it and compares the whole. Edits must be made before that comparison starts,
 * because it does the upload itself. The later tests refuse writes, unplug the unit or leave the
 * screen midway.
 */
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/SettingsJourney.h"
#include "sim/devices/SampleDevices.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <span>

namespace kelvo {
namespace {

/// A little-endian number in a block of a device's memory.
struct Field
{
    // Counted from the start of the block, not of the memory: offset 6 in a block that begins at
    // 32 is byte 38.
    std::size_t offset;
    std::size_t size;
    std::int64_t value;
};

/// The bytes with those fields set, and the checksum of the block that starts at `begin` made good again.
Bytes changed(Bytes bytes, std::size_t begin, std::size_t checksumOffset, std::initializer_list<Field> fields)
{
    // The checksum is the last byte of the block, hence the one added to its offset. The span
    // looks into the function's own copy, so the caller's bytes stay as they were.
    const std::span block = std::span(bytes).subspan(begin, checksumOffset + 1);
    for (const auto& [offset, size, value] : fields) {
        // Lowest byte first: 2025 is 0x07E9, so with a size of 2 it becomes E9, 07.
        for (std::size_t i = 0; i < size; ++i)
            block[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    // The sum of all bytes before the checksum, started at 1 and cut to its low eight bits. An
    // empty list of fields still renews it.
    block.back() = static_cast<std::uint8_t>(std::accumulate(block.begin(), block.end() - 1, 1));
    return bytes;
}

/// Altitudes are stored in decimetres above -1000 m.
constexpr int SEA_LEVEL = 10'000;

class SettingsUpload : public SettingsJourney
{
protected:
    /// Sets the clock to a time whose hour and minute last through the upload, and uploads.
    void uploadAt(const QDateTime& time)
    {
        clock.setNow(time);
        upload();
        EXPECT_EQ(errors, QStringList());
    }

    /// The memory image behind the flags that tell the unit what has changed.
    Bytes gpsImage() const
    {
        constexpr std::size_t BEGIN = sim::GpsComputer::SETTINGS_ADDRESS;
        return gps->memory.read(BEGIN, sim::GpsComputer::IMAGE_SIZE - BEGIN);
    }

    // Compares the whole image, so a stray change outside the named fields fails too. Settings are
    // offsets in the block at 0 with its checksum at 17, totals in the block at 32 with its
    // checksum 21 bytes further on.
    void expectGps(std::initializer_list<Field> settings, std::initializer_list<Field> totals)
    {
        const Bytes before = gpsImage();
        const QDateTime time({2025, 3, 7}, {18, 45}, Qt::UTC);
        uploadAt(time);

        const Bytes after = gpsImage();
        // The upload also writes the date and time, with the year as two digits: 2025 becomes 25.
        // Byte 16 is taken from the result, since time runs on during the upload.
        const Bytes timed = changed(before, 0, 17, {{11, 1, 25}, {12, 1, 3}, {13, 1, 7}, {14, 1, 18}, {15, 1, 45}});
        const Bytes expected = changed(changed(timed, 0, 17, {{16, 1, after[16]}}), 0, 17, settings);
        EXPECT_EQ(after, changed(expected, 32, 21, totals));
        // The unit's clock may differ by 3 s, for the time that passes between setting the test's
        // clock and the write.
        EXPECT_LE(qAbs(time.secsTo(gps->clockSetTo.value())), 3);
        EXPECT_EQ(gps->logCount, 2);
        EXPECT_TRUE(gps->refusedFrames.empty());
    }

    // Here settings and totals are two blocks with checksums of their own, at 34 and 64. Both are
    // copied first because unit is a reference and shows the new bytes after the upload.
    void expectWireless(std::initializer_list<Field> settings, std::initializer_list<Field> totals)
    {
        const sim::WirelessComputer& unit = *station->computer;
        const Bytes settingsBefore = unit.settings;
        const Bytes totalsBefore = unit.totals;
        const QDateTime time({2025, 3, 7}, {18, 45});
        uploadAt(time);

        // Day comes before month, and the year takes two bytes in full, unlike in the GPS
        // computer. Byte 33 is taken from the result.
        const Bytes timed =
            changed(settingsBefore, 0, 34,
                    {{19, 1, 7}, {20, 1, 3}, {21, 2, 2025}, {31, 1, 18}, {32, 1, 45}, {33, 1, unit.settings[33]}});
        EXPECT_EQ(unit.settings, changed(timed, 0, 34, settings));
        EXPECT_EQ(unit.totals, changed(totalsBefore, 0, 64, totals));
        EXPECT_LE(qAbs(time.secsTo(unit.clockSetTo.value())), 3);
        EXPECT_TRUE(station->refusedFrames.empty());
    }

    void awaitErrorWithoutSuccess()
    {
        // The condition is checked over and over while waiting, so even a brief showing of the
        // success message fails the test.
        await("the error screen", [this] {
            EXPECT_FALSE(shows(u"sucessfullContainer"_s));
            return screenID() == ViewHandler::VIEW_ERROR;
        });
    }

    const std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer(sim::sampleRides(2, 30));
    const std::shared_ptr<sim::DockingStation> station = sim::makeDockedComputer({});
};

TEST_F(SettingsUpload, TheGpsComputerGetsExactlyTheMetricEdits)
{
    openWith(gps);
    pick(u"timeZone"_s, u"+5.5"_s);
    flip(u"summerTime"_s);
    pick(u"contrast"_s, u"3"_s);
    enter(u"homeAltitude2"_s, u"-12"_s);
    // Read as 200 h 30 min, which is stored in seconds: 200 * 3600 + 30 * 60 = 721,800.
    enter(u"totalTrainingTime1"_s, u"20030"_s);
    typeInto(u"totalAltiUp1"_s, u"40000"_s);

    // Altitudes go from metres to decimetres: -12 m is 120 below sea level, and 40000 m is
    // 400,000.
    expectGps({{0, 1, 23}, {1, 1, 0b1000'1000}, {9, 2, SEA_LEVEL - 120}}, {{6, 4, 721'800}, {13, 3, 400'000}});
    EXPECT_EQ(shown(u"totalAltiUp1"_s), u"40000 m"_s);
}

TEST_F(SettingsUpload, TheGpsComputerGetsExactlyTheImperialEdits)
{
    openWith(gps);
    pick(u"speedUnit"_s, text("UNIT_MPH"));
    pick(u"altitudeUnit"_s, text("ALTITUDE_FORMAT_FEET"));
    pick(u"temperatureUnit"_s, text("UNIT_FAHRENHEIT"));
    enter(u"actualAltitude"_s, u"1000"_s);
    enter(u"totalDistance1"_s, u"1000"_s);
    // Only looked at: its rounded feet must not replace the stored decimetres.
    enter(u"homeAltitude1"_s, {});

    // 1000 ft are 304.8 m, stored as 3048 above sea level, and 1000 miles are 1,609,344 m.
    expectGps({{1, 1, 0b0101'1000}, {2, 1, 0b0001'1110}, {3, 2, SEA_LEVEL + 3048}}, {{0, 4, 1'609'344}, {4, 2, 0}});
}

TEST_F(SettingsUpload, TheWirelessComputerGetsExactlyTheMetricEdits)
{
    openWith(station);
    pick(u"tireSize1"_s, text("TIRE_SIZE_S_700_25C"));
    enter(u"wheelSize2"_s, u"2200"_s);
    pick(u"bodyWeight"_s, u"81 kg"_s);
    pick(u"intensityZone3Start"_s, u"85%"_s, u"picker1"_s);
    flip(u"isCadenceSensorEnabled"_s);
    enter(u"actualAirPressure"_s, u"9987"_s);
    enter(u"totalDistance2"_s, u"1500"_s);
    typeInto(u"totalCal2"_s, u"500"_s);

    // Weight is kept in hundredths of a kilogram, so 81 kg is 8100, and 1500 km are stored as
    // metres. The air pressure 9987 is stored as 987.
    expectWireless({{0, 1, 0b1000}, {4, 1, 22}, {5, 2, 2200}, {8, 1, 1}, {10, 2, 8100}, {17, 1, 85}, {29, 2, 987}},
                   {{6, 4, 1'500'000}, {61, 3, 500}});
}

TEST_F(SettingsUpload, TheWirelessComputerGetsExactlyTheImperialEdits)
{
    openWith(station);
    pick(u"speedUnit"_s, text("UNIT_MPH"));
    pick(u"altitudeUnit"_s, text("ALTITUDE_FORMAT_FEET"));
    pick(u"weightUnit"_s, text("UNIT_LB"));
    enter(u"wheelSize1"_s, u"85"_s);
    pick(u"bodyWeight"_s, u"144 lb"_s);
    enter(u"totalAltiDown2"_s, u"10000"_s);
    enter(u"totalDistanceUp1"_s, u"1000"_s);

    // 85 inches are 2159 mm, and 10000 ft are 30,480 dm. 144 lb are 65.317 kg, which is kept to a
    // tenth: 6530.
    expectWireless({{1, 1, 0b0100'1011}, {2, 2, 2159}, {10, 2, 6530}}, {{27, 3, 30'480}, {34, 4, 1'609'344}});
}

TEST_F(SettingsUpload, AResetReachesTheGpsComputerWithItsDate)
{
    openWith(gps);
    // The day before the one on which expectGps uploads, so the totals must carry the 6th, when
    // the button was pressed, and not the 7th.
    clock.setNow(QDateTime({2025, 3, 6}, {12, 0}));
    click(reveal(u"resetTotalsButton"_s));
    expectGps({}, {{0, 8, 0}, {8, 8, 0}, {16, 1, 25}, {17, 1, 3}, {18, 1, 6}, {19, 2, SEA_LEVEL}});
}

TEST_F(SettingsUpload, ARefusedWriteIsNeverShownAsComplete)
{
    const Bytes writeSettings{238, 0, 6};
    const Bytes writeTotals{238, 0, 7};
    openWith(station);
    for (const Bytes& refused : {writeSettings, writeTotals}) {
        // Refused without end, so that trying again cannot get the write through. The second round
        // lets the settings pass and refuses only the totals.
        usb().failFramesStartingWith(refused, sim::Fault::Corrupt, sim::SimulatedUsbHost::ALWAYS);
        tap(u"uploadBtn"_s);
        awaitErrorWithoutSuccess();

        usb().clearFaults();
        awaitScreen(ViewHandler::VIEW_ERROR);
        goBack();
        awaitItem(u"language"_s);
    }
}

TEST_F(SettingsUpload, AUnitThatGoesMidwayEndsInTheTimeOutWhetherItReturnsOrNot)
{
    openWith(gps);
    tap(u"uploadBtn"_s);
    advance(1s);
    usb().unplug(gps);
    awaitErrorWithoutSuccess();
    EXPECT_TRUE(showsText(text("APP_ERROR.TIMEOUT_DESCRIPTION_1")));

    awaitScreen(ViewHandler::VIEW_ERROR);
    goBack();
    plugAndLoad(gps);
    tap(u"uploadBtn"_s);
    // This time the unit is gone for just a second. Its return must not let the broken upload
    // carry on, and no image may have been written.
    advance(4s);
    usb().unplug(gps);
    advance(1s);
    usb().plug(gps);
    awaitErrorWithoutSuccess();
    EXPECT_TRUE(showsText(text("APP_ERROR.TIMEOUT_DESCRIPTION_1")));
    EXPECT_TRUE(gps->writtenImages.empty());
}

TEST_F(SettingsUpload, AUnitThatHasGoneBeforeTheStartLeadsBack)
{
    openWith(gps);
    tap(u"uploadBtn"_s);
    // Unplugged right after the tap, with no time let pass, so the upload has not begun its work.
    usb().unplug(gps);
    advance(70s);
    EXPECT_EQ(screenID(), ViewHandler::VIEW_DEVICE_SETTINGS);
    EXPECT_TRUE(shows(u"deviceNotConnected"_s));
}

TEST_F(SettingsUpload, GoingBackNeitherStopsTheWritesNorGoesBackTwice)
{
    openWith(station);
    enter(u"totalCal1"_s, u"7"_s);
    tap(u"uploadBtn"_s);
    advance(1s);
    goBack();
    // Long enough for the writes to finish after the screen was left. Byte 58 shows that the total
    // did arrive.
    advance(70s);
    EXPECT_EQ(station->computer->totals[58], 7);

    tap(u"uploadBtn"_s);
    awaitItem(u"sucessfullContainer"_s);
    goBack();
    tap(u"uploadBtn"_s);
    // The finished upload was left by hand, so no delayed return of its own may close the new one.
    advance(2s);
    EXPECT_TRUE(shows(u"uploadContainer"_s));
    EXPECT_EQ(errors, QStringList());
}

}  // namespace
}  // namespace kelvo
