#include "communication/KelvoDeviceCommunicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "model/device/Unit.h"
#include "model/device/UnitInterfaces.h"
#include "sim/devices/SampleDevices.h"

namespace kelvo {
namespace {

class Deleting : public Journey
{
protected:
    void openWith(const std::shared_ptr<sim::SimulatedDevice>& device)
    {
        launch();
        goTo(ViewHandler::VIEW_DELETE_TRAININGS);
        EXPECT_TRUE(shows(u"deviceNotConnected"_s));
        usb().plug(device);
        awaitItem(u"loadingData"_s);
        awaitItem(u"deleteButton"_s);
    }

    static qsizetype listedLogs()
    {
        return KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnit()->as<ILogList>()->loadedLogs.size();
    }

    const std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer(sim::sampleRides(3, 30));
    const std::shared_ptr<sim::DockingStation> station = sim::makeDockedComputer(sim::sampleRides(3, 30));
};

TEST_F(Deleting, TheGpsComputerLosesItsLogsAndNothingElse)
{
    const auto settingsAndTotals = [this] { return gps->memory.read(sim::GpsComputer::SETTINGS_ADDRESS, 64); };
    const Bytes before = settingsAndTotals();
    openWith(gps);
    advance(10s);
    EXPECT_EQ(gps->logCount, 3);

    tap(u"deleteButton"_s);
    EXPECT_TRUE(shows(u"deleteProgress"_s));
    awaitItem(u"deleteComplete"_s);
    advance(70s);
    EXPECT_TRUE(shows(u"deleteComplete"_s));
    EXPECT_EQ(gps->logCount, 0);
    EXPECT_EQ(listedLogs(), 0);
    EXPECT_EQ(settingsAndTotals(), before);
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Deleting, TheWirelessComputerLosesItsLogs)
{
    openWith(station);
    tap(u"deleteButton"_s);
    awaitItem(u"deleteComplete"_s);
    EXPECT_EQ(station->computer->logCount(), 0);
    EXPECT_EQ(listedLogs(), 0);
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Deleting, TheListIsEmptiedAlsoWhenTheScreenWasLeftMidway)
{
    openWith(gps);
    tap(u"deleteButton"_s);
    goTo(ViewHandler::VIEW_DEVICE_SETTINGS);
    EXPECT_EQ(listedLogs(), 3);
    advance(70s);
    EXPECT_EQ(screenID(), ViewHandler::VIEW_DEVICE_SETTINGS);
    EXPECT_EQ(listedLogs(), 0);
}

TEST_F(Deleting, UnpluggingMidwayKeepsTheLogsAndEndsInTheTimeOut)
{
    openWith(gps);
    tap(u"deleteButton"_s);
    advance(2s);
    usb().unplug(gps);
    awaitItem(u"deviceNotConnected"_s);
    awaitScreen(ViewHandler::VIEW_ERROR);
    EXPECT_TRUE(showsText(text("APP_ERROR.TIMEOUT_DESCRIPTION_1")));
    EXPECT_EQ(gps->logCount, 3);
}

TEST_F(Deleting, AnEmptiedDeviceShowsNoRideThatCouldNotBeRead)
{
    gps->damageHeader(1);
    station->computer->damageHeader(1);
    launch();
    for (const auto& device : std::vector<std::shared_ptr<sim::SimulatedDevice>>{gps, station}) {
        plugAndLoad(device);
        ASSERT_TRUE(shows(u"unreadableNotice"_s));
        goTo(ViewHandler::VIEW_DELETE_TRAININGS);
        awaitItem(u"deleteButton"_s);
        tap(u"deleteButton"_s);
        awaitItem(u"deleteComplete"_s);
        advance(2s);
        goTo(ViewHandler::VIEW_TRAINING_DATA);
        advance(1s);
        shot(u"emptied"_s);
        EXPECT_FALSE(shows(u"unreadableNotice"_s));
        EXPECT_THAT(findAll(u"logRow"_s), testing::IsEmpty());
        usb().unplug(device);
        advance(1s);
    }
}

}  // namespace
}  // namespace kelvo
