/*
 * Transfers AGPS data to a simulated GPS computer and compares what the screen says with the bytes
 * that the device then holds. The tests set the simulated services or the network, plug a device
 * in and open the AGPS screen, where the transfer is started by hand. They follow it through a
 * failed host, two failed hosts, a network that goes and returns, and a device that cannot take
 * the data.
 */
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "sim/devices/SampleDevices.h"

namespace kelvo {
namespace {

class Agps : public Journey
{
protected:
    void openWith(const std::shared_ptr<sim::SimulatedDevice>& device)
    {
        launch();
        plugAndLoad(device);
        goTo(ViewHandler::VIEW_DEVICE_AGPS);
    }

    const std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer();
};

TEST_F(Agps, WithTheFirstHostDownTheDataArrivesAndItsValidityIsThisUnitsAlone)
{
    clock.setNow(QDateTime({2025, 1, 27}, {21, 15}));
    services.fail(sim::Endpoint::AgpsFirstHost, sim::Failure::Refusal);
    openWith(gps);
    EXPECT_FALSE(shows(u"validity"_s));

    tap(u"deleteButton"_s);
    awaitItem(u"transferComplete"_s);
    // The device holds the data filled up with zeros to 32760 bytes. leftJustified does not cut
    // longer data, so an oversized file would not pass as a match.
    EXPECT_EQ(toQByteArray(gps->agpsData), services.agps.data.leftJustified(32760, '\0'));
    awaitItem(u"validity"_s);
    // The clock was set to 27 January, so the date is eight days on.
    EXPECT_TRUE(showsText(u"Transferred positions are valid until 04.02.2025"_s));

    usb().unplug(gps);
    awaitItem(u"deviceNotConnected"_s);
    // A second serial number makes this another unit, which must not inherit the first one's
    // validity.
    plugAndLoad(std::make_shared<sim::GpsComputer>(sim::GpsComputer::DEFAULT_SERIAL_NUMBER + 1));
    EXPECT_TRUE(shows(u"deleteButton"_s));
    EXPECT_FALSE(shows(u"validity"_s));
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Agps, AFailedDownloadOrAnErrorTextWritesNothingAndLeavesNoValidity)
{
    const auto errorText = sim::WebAnswer::json({{u"error"_s, u"invalid token"_s}});
    const std::function<void()> spoilers[] = {
        [&] {
            services.fail(sim::Endpoint::AgpsFirstHost, sim::Failure::Junk);
            services.fail(sim::Endpoint::AgpsSecondHost, sim::Failure::ErrorStatus);
        },
        [&] {
            services.answerWith(sim::Endpoint::AgpsFirstHost, errorText);
            services.answerWith(sim::Endpoint::AgpsSecondHost, errorText);
        },
    };
    launch();
    for (const auto& spoil : spoilers) {
        spoil();
        plugAndLoad(gps);
        goTo(ViewHandler::VIEW_DEVICE_AGPS);
        tap(u"deleteButton"_s);
        awaitScreen(ViewHandler::VIEW_ERROR);

        goBack();
        awaitItem(u"deleteButton"_s);
        EXPECT_FALSE(shows(u"validity"_s));
        EXPECT_FALSE(shows(u"transferComplete"_s));
        EXPECT_TRUE(gps->agpsData.empty());
        usb().unplug(gps);
        awaitItem(u"deviceNotConnected"_s);
    }
    // Each round must report exactly one error, so two are expected here.
    EXPECT_EQ(errors.size(), std::ssize(spoilers));
}

TEST_F(Agps, TheNetworksReturnOffersNoSecondTransferDuringTheFirst)
{
    openWith(gps);
    tap(u"deleteButton"_s);
    advance(8s);
    setOnline(false);
    EXPECT_TRUE(shows(u"noInternetConnection"_s));
    setOnline(true);
    EXPECT_TRUE(shows(u"transferProgress"_s));
    awaitItem(u"transferComplete"_s);
}

TEST_F(Agps, TheWirelessComputerIsOfferedNone)
{
    openWith(sim::makeDockedComputer());
    EXPECT_TRUE(showsText(u"Your device does not support AGPS data transmission."_s));
    EXPECT_FALSE(shows(u"deleteButton"_s));
}

}  // namespace
}  // namespace kelvo
