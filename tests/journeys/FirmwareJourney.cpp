/*
 * Runs the firmware update from the offer to the flashed device, against simulated devices on USB
 * and a simulated web service. The fixture sets the service's offers and launches the app, so a
 * test starts with a running app and no unit. Typically a test then plugs in a device, waits for
 * the start button, taps it and waits for the end of the transfer or for the error screen. The
 * outcome is read from the simulated device as well as from the screen: the logs it still has,
 * what its bootloader took, and the errors the app reported.
 */
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "core/ServiceSettings.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "model/device/Unit.h"
#include "sim/devices/SampleDevices.h"
#include "sim/devices/SampleFirmware.h"

namespace kelvo {
namespace {

// One step above the 1.2 that the sample GPS computer reports, so the service has something to
// offer.
constexpr sim::FirmwareVersion NEWER{1, 3};
// The HTML that PHP puts out when a script fails to open a file. It can arrive as an ordinary,
// successful answer, so only the content shows that it is no firmware.
const QByteArray MISSING_FILE_WARNING = "<br />\n<b>Warning</b>:  readfile(firmware/R9GPS.s19): Failed to open stream: "
                                        "No such file or directory in <b>/srv/www/get.php</b> on line <b>9</b><br />\n";

class Firmware : public Journey
{
protected:
    Firmware()
    {
        // The offers have to be there before the launch, so that the first check already finds
        // them.
        services.firmware.offers = {{u"R9GPS"_s, NEWER.serviceText(), sim::sampleGpsFirmware(NEWER)},
                                    {u"R41WLX"_s, NEWER.serviceText(), sim::sampleStationFirmware(NEWER)}};
        launch();
    }

    /// A newer firmware opens the screen by itself.
    void plugAndAwaitOffer(const std::shared_ptr<sim::SimulatedDevice>& device)
    {
        plugAndLoad(device);
        EXPECT_EQ(screenID(), ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE);
        awaitOffer();
    }

    void awaitOffer()
    {
        // The button can be visible while it is still disabled, and a tap would then do nothing,
        // so both are awaited.
        await("the offer", [this] { return shows(u"startButton"_s) && find(u"startButton"_s)->isEnabled(); });
    }

    bool menuIsLocked() const { return !find(u"menuIcon"_s)->isEnabled(); }

    const std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer();
    const std::shared_ptr<sim::DockingStation> station = sim::makeDockedComputer();
};

TEST_F(Firmware, TheGpsComputerLosesItsLogsAndIsFlashedWhateverTheNetworkDoes)
{
    plugAndAwaitOffer(gps);
    EXPECT_TRUE(showsText(u"Version 1.2"_s));
    tap(u"startButton"_s);
    EXPECT_TRUE(menuIsLocked());

    // Once the first package has arrived the logs must be gone, which shows that they are deleted
    // before the flashing. The file is already loaded by then, so losing the network can't stop
    // the transfer.
    await("the first package", [&] { return !gps->bootloader.flashed.empty(); });
    EXPECT_EQ(gps->logCount, 0);
    setOnline(false);
    setOnline(true);
    EXPECT_TRUE(shows(u"transferProgress"_s));

    awaitItem(u"transferComplete"_s);
    EXPECT_TRUE(showsText(u"Your firmware 1.3 is up to date."_s));
    EXPECT_TRUE(showsText(u"Version 1.3"_s));
    EXPECT_EQ(gps->firmwareVersion(), NEWER);

    // The menu is checked only when the start button is back, since it stays locked until the run
    // has ended.
    awaitOffer();
    EXPECT_FALSE(menuIsLocked());
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Firmware, TheStationIsFlashedWithOrWithoutAComputerInIt)
{
    plugAndAwaitOffer(station);
    tap(u"startButton"_s);
    awaitItem(u"transferComplete"_s);
    EXPECT_EQ(station->version, NEWER);
    EXPECT_EQ(station->computer->logCount(), 0);

    usb().unplug(station);
    awaitItem(u"deviceNotConnected"_s);
    // A station without a computer has no logs to delete, and the update must not wait for any.
    const auto empty = std::make_shared<sim::DockingStation>();
    usb().plug(empty);
    awaitOffer();
    tap(u"startButton"_s);
    awaitItem(u"transferComplete"_s);
    // Compares the whole file, so a lost, repeated or reordered line would show.
    EXPECT_EQ(toQByteArray(empty->bootloader.flashedFile()), sim::sampleStationFirmware(NEWER));
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Firmware, AStartWhileTheUnitLoadsDeletesNothingAndMixesNoOtherFrameIntoTheFlash)
{
    for (const auto& device : std::vector<std::shared_ptr<sim::SimulatedDevice>>{gps, station}) {
        // Slow replies keep the unit loading long enough for the button to be tapped in the middle
        // of it. The assertion below makes sure of that, as the test would prove nothing with a
        // unit already loaded.
        usb().replyDelay = 20ms;
        usb().plug(device);
        await("the unit", [] { return ApplicationHandler::getInstance().firmwareCheckComplete; });
        awaitOffer();
        ASSERT_FALSE(ApplicationHandler::getInstance().loadUnitDataComplete);
        tap(u"startButton"_s);
        awaitItem(u"transferComplete"_s);
        // A frame of the interrupted loading that reached the device during the flashing would be
        // listed here.
        EXPECT_THAT(device->refusedFrames, testing::IsEmpty());
        usb().unplug(device);
        awaitItem(u"deviceNotConnected"_s);
    }
    EXPECT_TRUE(gps->bootloader.complete && station->bootloader.complete);
    EXPECT_EQ(gps->logCount, 6);
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Firmware, ADeviceThatGoesAtAnyStageEndsTheRunWithAnError)
{
    // The stages run from the tap on the button to the middle of the flashing. Their order matters
    // because the devices keep their state between rounds: once the logs are deleted, a condition
    // such as logCount == 0 would hold at once.
    const std::pair<std::shared_ptr<sim::SimulatedDevice>, std::function<bool()>> stages[] = {
        {gps, [] { return true; }},
        {gps, [&] { return gps->logCount == 0; }},
        {gps, [&] { return !gps->bootloader.flashed.empty(); }},
        {station, [&] { return station->computer->logCount() == 0; }},
        {station, [&] { return station->bootloader.flashedLines.size() > 100; }},
    };
    usb().replyDelay = 1ms;
    for (const auto& [device, reached] : stages) {
        plugAndAwaitOffer(device);
        tap(u"startButton"_s);
        await("the stage", reached);
        usb().unplug(device);
        awaitScreen(ViewHandler::VIEW_ERROR);
        advance(1s);
        EXPECT_FALSE(menuIsLocked());
        goBack();
        EXPECT_TRUE(shows(u"deviceNotConnected"_s));
    }
    EXPECT_FALSE(gps->bootloader.complete || station->bootloader.complete);
    // One error for each stage; a second one would mean that the same loss was reported twice.
    EXPECT_EQ(errors.size(), std::ssize(stages));
}

TEST_F(Firmware, AFileThatCantBeHadOrIsAnErrorTextCostsNoRide)
{
    const std::function<void()> spoilers[] = {
        [&] { services.fail(sim::Endpoint::FirmwareFile, sim::Failure::Refusal); },
        [&] {
            services.answerWith(sim::Endpoint::FirmwareFile, sim::WebAnswer::json({{u"error"_s, u"no file"_s}}));
        },
        // A message behind a byte-order mark and a comment, and text that only its declared type shows to be one.
        [&] {
            const QByteArray xml = "\xEF\xBB\xBF<!-- 404 -->\n<error>no file</error>";
            services.answerWith(sim::Endpoint::FirmwareFile, sim::WebAnswer::data(xml));
        },
        [&] { services.answerWith(sim::Endpoint::FirmwareFile, sim::WebAnswer::data("No file here", "text/html")); },
        // What a download script says when its file is missing, alone and in front of a sound image.
        [&] { services.answerWith(sim::Endpoint::FirmwareFile, sim::WebAnswer::data(MISSING_FILE_WARNING)); },
        [&] {
            const QByteArray image = sim::sampleGpsFirmware(NEWER);
            // A valid image follows the warning, so finding firmware somewhere in the answer isn't
            // enough to accept it.
            services.answerWith(sim::Endpoint::FirmwareFile, sim::WebAnswer::data(MISSING_FILE_WARNING + image));
        },
    };
    const int gpsLogs = gps->logCount;
    const int stationLogs = station->computer->logCount();
    // The product is zero if either device has no logs, and then the unchanged counts at the end
    // would prove nothing.
    ASSERT_GT(gpsLogs * stationLogs, 0);
    for (const auto& device : std::vector<std::shared_ptr<sim::SimulatedDevice>>{gps, station}) {
        for (const auto& spoil : spoilers) {
            spoil();
            plugAndAwaitOffer(device);
            tap(u"startButton"_s);
            awaitScreen(ViewHandler::VIEW_ERROR);
            advance(1s);
            EXPECT_FALSE(menuIsLocked());
            goBack();
            usb().unplug(device);
            awaitItem(u"deviceNotConnected"_s);
            // Only the file is spoiled, so the offer still appears in each round. The service is
            // restored before the next spoiler, which keeps their effects apart.
            services.recover(sim::Endpoint::FirmwareFile);
        }
    }
    EXPECT_EQ(gps->logCount, gpsLogs);
    EXPECT_EQ(station->computer->logCount(), stationLogs);
    EXPECT_FALSE(gps->bootloader.erased || station->bootloader.erased);
    // Two devices times six spoilers make 12 runs with one error each.
    EXPECT_EQ(errors.size(), 2 * std::ssize(spoilers));
}

TEST_F(Firmware, AUnitWithoutFirmwareToUpdateIsToldSoWithoutAVersion)
{
    // Neither family's handler reads such a unit, so the controller is only told that its check has ended.
    KelvoDeviceCommunicationHandler& session = KelvoDeviceCommunicationHandler::getInstance();
    ApplicationHandler& controller = ApplicationHandler::getInstance();
    // Without this, the controller would react to the new unit itself. The flag and the event
    // below take the place of that, with the flag set first because the event's receivers may read
    // it.
    QObject::disconnect(&session, &KelvoDeviceCommunicationHandler::currentOnlineUnitChange, &controller, nullptr);
    goTo(ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE);
    session.setCurrentOnlineUnit(std::make_shared<Unit>());
    controller.firmwareCheckComplete = true;
    emit controller.unitChangedEvent({});
    awaitItem(u"transferComplete"_s);
    EXPECT_TRUE(showsText(u"This device's firmware can't be updated with the app."_s));
    // The two spaces are intended: this is how the message would look with an empty version filled
    // in.
    EXPECT_FALSE(showsText(u"Your firmware  is up to date."_s));
    EXPECT_FALSE(shows(u"startButton"_s));
    shot(u"not updatable"_s);
}

TEST_F(Firmware, OnlyARealAnswerWithoutAnOfferReadsAsUpToDate)
{
    services.firmware.offers.clear();
    plugAndLoad(gps);
    // The detour over another screen makes the update screen open anew and check again.
    const auto reopenAndAwait = [&](const QString& view) {
        goTo(ViewHandler::VIEW_TRAINING_DATA);
        goTo(ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE);
        awaitItem(view);
    };
    reopenAndAwait(u"upToDate"_s);
    EXPECT_TRUE(showsText(u"Your firmware 1.2 is up to date."_s));

    services.fail(sim::Endpoint::FirmwareCheck, sim::Failure::ErrorStatus);
    reopenAndAwait(u"checkFailed"_s);
    // The service works again before the address is emptied, so the second failure has that as its
    // only cause.
    services.recover(sim::Endpoint::FirmwareCheck);
    ServiceSettings::set(ServiceSetting::FirmwareUpdateBase, {});
    reopenAndAwait(u"checkFailed"_s);
    setOnline(false);
    // The address is still empty here, so being offline has to take precedence over the failed
    // check.
    reopenAndAwait(u"noInternetConnection"_s);
    EXPECT_EQ(errors, QStringList());
}

}  // namespace
}  // namespace kelvo
