#include "communication/firmware/DSFirmwareUpdateHandler.h"
#include "communication/firmware/FirmwareUpdateHandler.h"
#include "fuzz/targets/FuzzTargets.h"
#include "model/device/firmware/FirmwareInterfaces.h"
#include "sim/devices/SampleDevices.h"
#include "sim/devices/SampleFirmware.h"
#include "support/devices/DeviceFixture.h"
#include "support/services/TestServices.h"

namespace kelvo {
namespace {

/// A loaded device for which the service has offered a file.
class UpdateRun : public DeviceRun
{
public:
    bool offer(const std::shared_ptr<sim::SimulatedDevice>& device, const QString& unitType, const QByteArray& file)
    {
        _services.firmware.offers = {{.unitType = unitType, .version = u"90900"_s, .file = file}};
        _services.goOnline();
        if (!plugAndLoad(device))
            return false;
        auto& updates = FirmwareUpdateHandler::getInstance();
        if (unit().offers<IDSFirmwareUpdateSupported>())
            updates.searchForDSUpdate(unit(), unitType, u"en_US"_s);
        else
            updates.searchForUpdates(unit(), true, u"en_US"_s);
        return runUntil([&] { return updates.updatesAvailable; }) && updates.offeredUpdate();
    }

private:
    TestServices _services{*this};
};

/// What the GPS computer is to receive: every line without its last byte.
Bytes packagesOf(const QByteArray& file)
{
    constexpr qsizetype LINE_LENGTH = R9GPSFirmwareTransfer::BLOCK_LENGTH_R9GPS + 1;
    QByteArray packages;
    for (qsizetype start = 0; start < file.size(); start += LINE_LENGTH)
        packages += file.mid(start, LINE_LENGTH).chopped(1);
    return toBytes(packages);
}

/// What the GPS computer's transfer leaves out of the file: the last byte of every line.
QByteArray leftOutOf(const QByteArray& file)
{
    constexpr qsizetype LINE_LENGTH = R9GPSFirmwareTransfer::BLOCK_LENGTH_R9GPS + 1;
    QByteArray leftOut;
    for (qsizetype start = 0; start < file.size(); start += LINE_LENGTH)
        leftOut += file.mid(start, LINE_LENGTH).back();
    return leftOut;
}

/// With both devices a file is either refused before anything is erased, or flashed whole and reported so.
void flashGpsComputer(const QByteArray& file)
{
    UpdateRun run;
    const auto gps = sim::makeGpsComputer({});
    ASSERT_TRUE(run.offer(gps, u"R9GPS"_s, file));
    auto& updater = FirmwareUpdateHandler::getInstance();
    const Recorder successes(updater, &FirmwareUpdateHandler::updateComplete);
    const Recorder failures(updater, &FirmwareUpdateHandler::updateError);

    updater.startUpdate();
    ASSERT_TRUE(run.runUntil([&] { return successes.count() + failures.count() > 0; }));

    EXPECT_EQ(gps->bootloader.erased, successes.count() == 1);
    EXPECT_EQ(gps->bootloader.complete, successes.count() == 1);
    EXPECT_EQ(gps->bootloader.flashed, gps->bootloader.erased ? packagesOf(file) : Bytes());
    // Any other byte left out would have been a byte of the program.
    if (gps->bootloader.erased) {
        EXPECT_EQ(leftOutOf(file), QByteArray(leftOutOf(file).size(), '\n'));
    }
}

void flashStation(const QByteArray& file)
{
    std::optional<bool> succeeded;
    UpdateRun run;
    const auto station = sim::makeDockedComputer({});
    ASSERT_TRUE(run.offer(station, u"R41WLX"_s, file));
    auto& updater = DSFirmwareUpdateHandler::getInstance();
    updater.completeCallback = [&] { succeeded = true; };
    updater.errorCallback = [&] { succeeded = false; };
    QObject::connect(&updater, &DSFirmwareUpdateHandler::updateError, updater.errorCallback);

    updater.start();
    ASSERT_TRUE(run.runUntil([&] { return succeeded.has_value(); }));

    EXPECT_EQ(station->bootloader.erased, succeeded);
    EXPECT_EQ(station->bootloader.complete, succeeded);
    const QByteArray terminated = file.endsWith("\r\n") ? file : file + "\r\n";
    EXPECT_TRUE(station->bootloader.flashedFile() == (station->bootloader.erased ? toBytes(terminated) : Bytes()));
}

/// No fuzzer finds 1792 sound lines by itself, so the input takes the place of some bytes of a sound file.
QByteArray splicedStationFirmware(FuzzInput& input)
{
    static const QByteArray SOUND = sim::sampleStationFirmware({9, 9});
    const Bytes place = input.take(4);
    const qsizetype position = (place[0] + 256 * place[1] + 65'536 * place[2]) % (SOUND.size() + 1);
    return SOUND.left(position) + input.takeText() + SOUND.mid(position + place[3]);
}

}  // namespace

void fuzzFirmware(FuzzInput input)
{
    switch (input.takeByte() % 3) {
    case 0:
        return flashGpsComputer(input.takeText());
    case 1:
        return flashStation(input.takeText());
    default:
        return flashStation(splicedStationFirmware(input));
    }
}

}  // namespace kelvo
