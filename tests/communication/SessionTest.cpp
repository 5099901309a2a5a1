/*
 * Drives the communication session against simulated devices on a simulated USB link. Six tests
 * load a unit with plugAndLoad and disturb the session with a spoiled frame, unasked data, a
 * second device, an unplugging or a reset. The outcome is read from the current unit and from the
 * errors and warnings that the fixture gathers, so one message too many can fail a test just as a
 * wrong unit does. The last two tests plug nothing in and call the handler factory and the version
 * conversions directly.
 */
#include "LinkTesting.h"
#include "communication/HandlerFactory.h"
#include "communication/R41WLX/R41WLXDSHandler.h"
#include "communication/R9GPS/R9GPSHandler.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/UnitR9GPS.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DeviceSession : public DeviceFixture
{
public:
    // GoogleTest builds a new fixture for each test, so rides deleted or a fault set in one test
    // do not reach the next.
    std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer(sim::sampleRides(2, 30));
};

TEST_F(DeviceSession, ASpoiledIdentificationIsOneErrorEachTimeAndThenAFreshConnection)
{
    // A reply that is cut short and one that never comes end in the same timeout, while a surplus
    // byte is told by its count, 23 instead of 22.
    const std::vector<std::pair<sim::Fault, std::string>> faults{
        {sim::Fault::Corrupt, "R9GPSDecoder > invalid checksum"},
        {sim::Fault::Surplus, "received: 23, expected: 22"},
        {sim::Fault::Short, "timeout receivedDataUncomplete"},
        {sim::Fault::NoReply, "timeout receivedDataUncomplete"},
        {sim::Fault::RefusedSend, "USBHandler > send: "},
    };
    for (const auto& [fault, message] : faults) {
        SCOPED_TRACE(message);
        errors.clear();
        // Frames count from 1, so the fault hits the first frame after plugging in. Loading must
        // still succeed, which means that the session recovers without help.
        usb.failFrame(1, fault);
        ASSERT_TRUE(plugAndLoad(gps));
        ASSERT_EQ(errors.size(), 1) << testing::PrintToString(errors);
        EXPECT_THAT(errors.first().toStdString(), HasSubstr(message));
        usb.unplug(gps);
    }
}

TEST_F(DeviceSession, DataThatNobodyAwaitsIsDropped)
{
    ASSERT_TRUE(plugAndLoad(gps));
    // These bytes come while no command is waiting for a reply. Were they kept, the download below
    // would take them for the start of its own answer.
    usb.sendUnasked(gps, Bytes{1, 2, 3});
    ASSERT_TRUE(download(logs().loadedLogs));
    EXPECT_EQ(logs().decodedLogs.size(), 2);
    EXPECT_THAT(errors + warnings, IsEmpty());
}

TEST_F(DeviceSession, ANewcomerTakesOverAndTheOtherDevicesLeavingIsNotNoticed)
{
    const auto station = sim::makeDockedComputer({});
    ASSERT_TRUE(plugAndLoad(gps));
    usb.plug(station);
    runFor(20s);
    const auto wireless = session.currentOnlineUnit();
    ASSERT_TRUE(wireless && wireless->isOnline);
    EXPECT_EQ(wireless->type, Unit::R41WLX);

    // The first device goes while the second one is in use. Comparing the unit pointers also rules
    // out that the session dropped the wireless unit and loaded it again.
    usb.unplug(gps);
    runFor(10s);
    EXPECT_EQ(session.currentOnlineUnit(), wireless);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DeviceSession, ANewcomerThatCannotBeOpenedLeavesTheRunningWriteAlone)
{
    ASSERT_TRUE(plugAndLoad(gps));
    const auto connected = session.currentOnlineUnit();
    // Set after the first device has been opened, so that the refusal meets the newcomer alone.
    usb.accessDenied = true;
    usb.plug(sim::makeDockedComputer({}));

    EXPECT_TRUE(write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete));
    EXPECT_EQ(session.currentOnlineUnit(), connected);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_TRUE(warnings.join(u' ').contains(u"udev rule"));
}

TEST_F(DeviceSession, AResetForgetsWaitingFramesKeepsTheModesAndReconnects)
{
    ASSERT_TRUE(plugAndLoad(gps));
    const auto oldUnit = session.currentOnlineUnit();
    UnitHandler& oldHandler = handler();
    DeviceHandler sender;
    sender.setPort(handler().port());
    session.setDownloadMode(true);
    // Marking the process as busy keeps the next frame waiting, so the reset finds something to
    // forget. Had it been sent all the same, the device would list it in refusedFrames at the end.
    session.nativeProcessIsBusy = true;
    session.sendToDevice(Bytes{1, 2, 3}, sender);

    session.resetCommunicationService();
    EXPECT_FALSE(oldUnit->isOnline);
    EXPECT_EQ(session.currentOnlineUnit(), nullptr);
    EXPECT_TRUE(session.downloadMode());
    ASSERT_TRUE(awaitUnitLoaded());

    // What is meant for the unit that has gone must not reach the next one on the cable.
    oldHandler.sendToKX(UnitHandler::DELETE_UNIT_LOG_DATA_FROM_DEVICE);
    runFor(1min);
    EXPECT_EQ(gps->logCount, 2);
    EXPECT_THAT(gps->refusedFrames, IsEmpty());
}

TEST_F(DeviceSession, AUnitThatNothingRefersToIsFreedWithItsHandler)
{
    ASSERT_TRUE(plugAndLoad(gps));
    // A weak pointer watches the unit without owning it. A shared one would itself keep the unit
    // alive and the last check could not pass.
    const std::weak_ptr<Unit> first = session.currentOnlineUnit();
    usb.unplug(gps);
    // The expiry is checked after the second load, when a new unit has taken the place of the
    // first.
    ASSERT_TRUE(plugAndLoad(gps));
    EXPECT_TRUE(first.expired());
}

TEST_F(DeviceSession, TheFactoryKeepsOneHandlerForEachUnitAndReportsWhatItCannotServe)
{
    const auto unit = std::make_shared<UnitR9GPS>();
    const auto successor = std::make_shared<UnitR9GPS>();
    UnitHandler* unitHandler = HandlerFactory::getImplementation(unit);
    EXPECT_EQ(HandlerFactory::getImplementation(unit), unitHandler);
    // The handler moves on to a unit of the same type and stays the same object.
    HandlerFactory::changeUnit(*unit, successor);
    EXPECT_EQ(HandlerFactory::getImplementation(successor), unitHandler);

    // A unit of another type is refused by the factory and by the handler itself, which keeps its
    // former unit. Together with the two lookups that follow, that makes four refused calls and
    // four errors, in this order.
    HandlerFactory::changeUnit(*successor, std::make_shared<UnitR41WLX>());
    unitHandler->setUnit(std::make_shared<UnitR41WLX>());
    EXPECT_EQ(unitHandler->unit(), successor);
    EXPECT_EQ(HandlerFactory::getImplementation(std::make_shared<Unit>()), nullptr);
    EXPECT_EQ(HandlerFactory::getImplementationFromDS(u"X"_s), nullptr);
    EXPECT_THAT(errors, ElementsAre("changeUnit", "wrong unit", "getImplementation", "HandlerFactory: unknown type:X"));
}

TEST_F(DeviceSession, VersionTexts)
{
    // The last four digits are two for the minor number and two that are zero here; what stands
    // before them is the major number. Thus 11000 splits into 1, 10 and 00 and reads 1.10, while
    // 120500 gives 12.5.
    for (const auto& [internal, shown] : std::vector<std::pair<QString, QString>>{
             {u"10200"_s, u"1.2"_s}, {u"00500"_s, u"0.5"_s}, {u"11000"_s, u"1.10"_s}, {u"120500"_s, u"12.5"_s}}) {
        EXPECT_EQ(R9GPSHandler::getFWOutputString(internal), shown);
        EXPECT_EQ(R9GPSHandler::getInternalFWString(shown), internal);
    }
    EXPECT_EQ(R9GPSHandler::getFWOutputString(u"0"_s), "0.0");
    EXPECT_EQ(R9GPSHandler::getFWOutputString({}), "0.0");
    EXPECT_EQ(R9GPSHandler::getInternalFWString(u"1.2.3"_s), "0");

    const R41WLXDSHandler station;
    // 12 * 10000 + 34 * 100 = 123400, the form that the next line turns back into 12.34.
    EXPECT_EQ(R41WLXDSHandler::resolveDSVersion(Bytes{12, 34}), 123400U);
    EXPECT_EQ(station.getDSVersionString(u"123400"_s), "12.34");
    EXPECT_EQ(station.getDSVersionString(u"1234"_s), "0");
    EXPECT_EQ(station.getDSVersionString(), "0");
}

}  // namespace
}  // namespace kelvo
