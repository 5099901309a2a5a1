#include "DressedMessages.h"
#include "LinkTesting.h"
#include "core/AppDescriptor.h"
#include "core/ServiceSettings.h"
#include "model/device/UnitFactory.h"
#include "support/Compressed.h"
#include "support/ScriptedServer.h"

#include <QJsonArray>
#include <QNetworkProxy>
#include <QScopeGuard>

#include <algorithm>
#include <iterator>

namespace kelvo {
namespace {

using sim::Endpoint;
using testing::ElementsAre;
using testing::IsEmpty;
using enum sim::Failure;

const QString NO_RESPONSE = u"firmware update, no response"_s;

class GpsFirmware : public testing::Test, public OnlineDeviceRun
{
public:
    void SetUp() override
    {
        services.firmware.offers = {{.unitType = u"R9GPS"_s, .version = u"10300"_s, .file = image}};
        ASSERT_TRUE(plugAndLoad(gps));
        usb.frames.clear();
    }

    QByteArray image = sim::sampleGpsFirmware({1, 3});
    std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer({});
};

TEST_F(GpsFirmware, TheCheckDescribesTheUnitAndRanksTheOffers)
{
    const QString type = u"R9GPS"_s;
    services.firmware.offers = {{.unitType = type, .version = u"10500"_s, .priority = 5},
                                {.unitType = type, .version = u"10400"_s, .priority = 1, .date = u"soon"_s},
                                {.unitType = type, .version = u"20000"_s, .firmwareType = u"BLE"_s, .priority = 9},
                                {.unitType = type, .version = u"0"_s, .priority = 9},
                                {.unitType = type, .version = u"beta"_s, .priority = 9}};
    ASSERT_TRUE(findUpdate());

    const QJsonObject device{{"kxID", "2104001234"}, {"name", type}, {"unitType", type}, {"firmware", "0"}};
    const QJsonObject expected{{"zendalVersion", AppDescriptor::getInstance().versionNumberForFWRequest()},
                               {"beta", "false"},
                               {"language", "en_US"},
                               {"developmentMode", "false"},
                               {"key", sim::FirmwareService::REQUEST_KEY},
                               {"deviceList", QJsonArray{QJsonObject{{"device", device}}}}};
    EXPECT_EQ(services.requests(Endpoint::FirmwareCheck).last().json(), expected);

    EXPECT_EQ(firmware.offeredUpdate().value().newFirmware, "10500");
    EXPECT_EQ(firmware.offeredUpdate().value().newFirmwareDate, "09.03.2017");
    ASSERT_EQ(firmware.updateUnit.value().availableUpdates.size(), 1);
    EXPECT_EQ(firmware.updateUnit.value().availableUpdates.first().newFirmwareDate, "soon");
}

TEST_F(GpsFirmware, AFailedCheckEndsWithoutAnOfferAndLeavesTheSessionAlone)
{
    const auto expectFailure = [this] {
        EXPECT_FALSE(findUpdate());
        EXPECT_TRUE(firmware.checkFailed());
    };
    const auto unitBefore = session.currentOnlineUnit();
    for (const sim::Failure failure : {Refusal, ErrorStatus, Junk, Empty, Truncated, Stall}) {
        SCOPED_TRACE(static_cast<int>(failure));
        ASSERT_TRUE(findUpdate());
        services.fail(Endpoint::FirmwareCheck, failure);
        expectFailure();
        services.recover(Endpoint::FirmwareCheck);
    }
    services.firmware.responseKey = u"0000000000"_s;
    expectFailure();
    ServiceSettings::set(ServiceSetting::FirmwareUpdateBase, {});
    expectFailure();

    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(session.currentOnlineUnit(), unitBefore);
}

TEST_F(GpsFirmware, AnOfferServesOnlyTheUnitAndTheCheckThatItWasMadeFor)
{
    ASSERT_TRUE(findUpdate());
    const auto other = std::make_shared<sim::GpsComputer>(42);
    usb.unplug(gps);
    ASSERT_TRUE(plugAndLoad(other));
    EXPECT_FALSE(updateGpsComputer());

    ASSERT_TRUE(awaitUnitLoaded());
    ASSERT_TRUE(findUpdate());
    services.firmware.offers.clear();
    EXPECT_FALSE(findUpdate());
    EXPECT_FALSE(firmware.checkFailed());
    EXPECT_FALSE(updateGpsComputer());
    EXPECT_THAT(services.requests(Endpoint::FirmwareFile), IsEmpty());
}

TEST_F(GpsFirmware, TheUnitGetsEveryLineWithoutItsLastByte)
{
    ASSERT_TRUE(findUpdate());
    ASSERT_TRUE(updateGpsComputer());

    QByteArray expected;
    for (qsizetype position = 0; position < image.size(); position += 78)
        expected += image.mid(position, 78).chopped(1);
    EXPECT_EQ(gps->bootloader.flashed, toBytes(expected));
    EXPECT_TRUE(gps->bootloader.complete);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GpsFirmware, TheStepsArePaced)
{
    // A line, and a last one of 77 bytes whose line feed is left out.
    services.firmware.offers[0].file = image.left(154) + '\n';
    ASSERT_TRUE(findUpdate());
    const ProgressRecorder progress(firmware, &FirmwareUpdateHandler::progessEvent);
    ASSERT_TRUE(updateGpsComputer());
    EXPECT_THAT(takeTraffic(usb), ElementsAre("88 8 0 0 0 0 1 97", "+1000 129 6 0 0 2 13", "+1000 129 6 0 1 2 13",
                                              "+1000 [77]", "+30 [76]"));
    EXPECT_THAT(percentsOf(progress), ElementsAre(0, 0, 0, 0, 50, 100));
}

TEST_F(GpsFirmware, ASpoiledAnswerToTheDownloadModeIsNotWaitedFor)
{
    ASSERT_TRUE(findUpdate());
    for (const sim::Fault fault : {sim::Fault::NoReply, sim::Fault::Surplus}) {
        usb.failFrame(2, fault);
        ASSERT_TRUE(updateGpsComputer());
        EXPECT_EQ(takeTraffic(usb).at(2), "+3000 129 6 0 1 2 13");
    }
}

TEST_F(GpsFirmware, ABadDownloadNeverReachesTheUnit)
{
    const auto expectRefusal = [this] {
        ASSERT_TRUE(awaitUnitLoaded());
        ASSERT_TRUE(findUpdate());
        EXPECT_FALSE(updateGpsComputer());
    };
    for (const sim::Failure failure : {Refusal, ErrorStatus, Junk, Empty, Truncated, Stall}) {
        services.fail(Endpoint::FirmwareFile, failure);
        expectRefusal();
    }
    services.recover(Endpoint::FirmwareFile);
    for (const int length : {156, 157}) {
        services.firmware.offers[0].file = image.left(length);
        expectRefusal();
    }

    EXPECT_EQ(errors.size(), 8);
    EXPECT_FALSE(usb.frameTexts().contains(u"88 8 0 0 0 0 1 97"));
}

TEST_F(GpsFirmware, AnErrorTextWithASuccessStatusIsNeverFlashed)
{
    // Of a length that the unit would take for two lines of an image.
    const QByteArray message = QByteArray(R"({"error":"unknown device"})").leftJustified(155, ' ');
    std::vector<DressedMessage> answers{
        {"JSON", sim::WebAnswer::json({{u"error"_s, u"unknown device"_s}})},
        {"JSON of some length", sim::WebAnswer::data(message)},
        {"an array", sim::WebAnswer::data(QByteArray(" \r\n[1, 2, 3]").leftJustified(155, ' '))},
        {"a string", sim::WebAnswer::data(QByteArray(R"("unknown device")").leftJustified(155, ' '))},
        {"null", sim::WebAnswer::data(QByteArray("null").leftJustified(155, ' '))},
        {"text declared JSON", sim::WebAnswer::data(image, "application/problem+json; charset=utf-8")},
    };
    std::ranges::copy(dressedMessages(), std::back_inserter(answers));
    for (const auto& [dress, answer] : answers) {
        SCOPED_TRACE(dress);
        services.answerWith(Endpoint::FirmwareFile, answer);
        ASSERT_TRUE(awaitUnitLoaded());
        ASSERT_TRUE(findUpdate());
        EXPECT_FALSE(updateGpsComputer());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(std::exchange(errors, {}).first().startsWith(u"firmware update - stream error: the answer is"));
    }
    EXPECT_FALSE(gps->bootloader.erased);
    EXPECT_FALSE(usb.frameTexts().contains(u"88 8 0 0 0 0 1 97"));
}

TEST_F(GpsFirmware, TextThatWouldLoseAByteOfTheProgramIsNeverFlashed)
{
    const QByteArray warning = "<br />\n<b>Warning</b>:  readfile(/srv/firmware/R9GPS_10300.s19): Failed to open "
                               "stream: No such file or directory in <b>/srv/www/get.php</b> on line <b>9</b><br />\n";
    const QByteArray errorText = "Error 503: the firmware store is being serviced.\nYour download will be ready in a "
                                 "few minutes.\nPlease try again later.\n";
    const struct
    {
        const char* what;
        QByteArray body;
    } bodies[] = {
        {"a script's warning", warning},
        {"a sound image behind a warning", warning + image},
        {"an image cut off within a line", image.left(20 * 78 + 40)},
        {"an image cut off after the carriage return of a line", image.left(20 * 78 - 1)},
        {"an error text of several lines", errorText},
    };
    ScriptedServer unstated;
    for (const auto& [what, body] : bodies) {
        SCOPED_TRACE(what);
        unstated.rawAnswer =
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + body;
        for (const bool lengthStated : {true, false}) {
            services.firmware.offers[0].file = body;
            services.firmware.offers[0].fileURL = lengthStated ? QString() : unstated.url().toString();
            ASSERT_TRUE(awaitUnitLoaded());
            ASSERT_TRUE(findUpdate());
            EXPECT_FALSE(updateGpsComputer());
            EXPECT_THAT(std::exchange(errors, {}), ElementsAre("invalid firmware file: not a whole firmware image"));
        }
    }
    EXPECT_FALSE(gps->bootloader.erased);
    EXPECT_FALSE(usb.frameTexts().contains(u"88 8 0 0 0 0 1 97"));
}

TEST_F(GpsFirmware, ASoundImageIsFlashedWhateverTypeOtherThanAMessagesTheServerDeclares)
{
    const QByteArray binary = binaryImage(image.size());
    const auto expectFlashed = [this](const QByteArray& file, const QByteArray& type) {
        SCOPED_TRACE(type.toStdString());
        services.answerWith(Endpoint::FirmwareFile, declaredAs(file, type));
        ASSERT_TRUE(awaitUnitLoaded());
        ASSERT_TRUE(findUpdate());
        EXPECT_TRUE(updateGpsComputer());
        EXPECT_EQ(gps->bootloader.flashed.size(), file.size() - file.size() / 78 - 1);
        EXPECT_TRUE(std::exchange(gps->bootloader.complete, false));
    };
    for (const QByteArray& type : ANY_TYPE) {
        expectFlashed(image, type);
        expectFlashed(binary, type);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GpsFirmware, AnImageOfferedOverPlainHttpIsRefusedForItsAddress)
{
    // Anything else on the way could read the image or slip another one in: a proxy answers for the host here, so
    // that the address alone decides.
    ScriptedServer proxy;
    proxy.answer("200 OK", image);
    QNetworkProxy::setApplicationProxy(
        {QNetworkProxy::HttpProxy, u"127.0.0.1"_s, static_cast<quint16>(proxy.url().port())});
    const auto noProxy = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
    services.firmware.offers[0].fileURL = u"http://firmware.example/image"_s;
    ASSERT_TRUE(findUpdate());

    EXPECT_FALSE(updateGpsComputer());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(u"not a secure web address")) << errors.first().toStdString();
    EXPECT_EQ(proxy.received, "");
    EXPECT_THAT(usb.frames, IsEmpty());
    EXPECT_FALSE(gps->bootloader.erased);
}

TEST_F(GpsFirmware, TheImageIsLoadedAndCheckedBeforeTheUnitHearsOfTheUpdate)
{
    ASSERT_TRUE(findUpdate());
    const Recorder loaded(firmware, &FirmwareUpdateHandler::updateFileLoaded);
    const Recorder failures(firmware, &FirmwareUpdateHandler::updateError);
    firmware.loadUpdateFile();
    ASSERT_TRUE(runUntil([&] { return loaded.count() > 0; }));
    runFor(2s);
    EXPECT_THAT(usb.frames, IsEmpty());
    EXPECT_TRUE(firmware.isRunning());

    ASSERT_TRUE(updateGpsComputer());
    EXPECT_TRUE(gps->bootloader.complete);
    EXPECT_EQ(services.requests(Endpoint::FirmwareFile).size(), 1);

    ASSERT_TRUE(awaitUnitLoaded());
    ASSERT_TRUE(findUpdate());
    services.fail(Endpoint::FirmwareFile, ErrorStatus);
    firmware.loadUpdateFile();
    ASSERT_TRUE(runUntil([&] { return failures.count() > 0; }));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_FALSE(firmware.isRunning());

    // An image that nobody sends is not kept for ever.
    ASSERT_TRUE(awaitUnitLoaded());
    ASSERT_TRUE(findUpdate());
    services.recover(Endpoint::FirmwareFile);
    usb.frames.clear();
    firmware.loadUpdateFile();
    ASSERT_TRUE(runUntil([&] { return loaded.count() == 2; }));
    runFor(FirmwareUpdateHandler::STALL_TIMEOUT);
    EXPECT_EQ(failures.count(), 2);
    EXPECT_FALSE(firmware.isRunning());
    EXPECT_FALSE(usb.frameTexts().contains(u"88 8 0 0 0 0 1 97"));
}

TEST_F(GpsFirmware, AnImageOfUnstatedLengthIsFlashedOnlyWhenTwoCopiesAgree)
{
    ScriptedServer server;
    server.rawAnswer = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + image;
    services.firmware.offers.first().fileURL = server.url().toString();
    // Cut off by whole lines, or spoilt on its way in a byte.
    for (const QByteArray& first :
         {server.rawAnswer->chopped(5 * 78), QByteArray(*server.rawAnswer).replace(500, 1, "0")}) {
        ASSERT_TRUE(awaitUnitLoaded());
        ASSERT_TRUE(findUpdate());
        server.nextAnswer = first;
        EXPECT_FALSE(updateGpsComputer());
    }
    EXPECT_FALSE(gps->bootloader.erased);

    ASSERT_TRUE(awaitUnitLoaded());
    ASSERT_TRUE(findUpdate());
    EXPECT_TRUE(updateGpsComputer());
    EXPECT_TRUE(gps->bootloader.complete);
}

TEST_F(GpsFirmware, ACompressedImageIsFlashedOnlyWhenItsStreamIsWhole)
{
    // A cache in front of the service may hold a stream cut off on its way, and give it again and again.
    ScriptedServer server;
    services.firmware.offers.first().fileURL = server.url().toString();
    const QByteArray stream = compressed(image);
    for (const QByteArray& cut : {stream.chopped(8), stream.first(stream.size() / 2)}) {
        for (const bool lengthStated : {true, false}) {
            server.rawAnswer = gzipAnswer(cut, lengthStated);
            ASSERT_TRUE(awaitUnitLoaded());
            ASSERT_TRUE(findUpdate());
            EXPECT_FALSE(updateGpsComputer());
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(
                std::exchange(errors, {}).first().startsWith(u"firmware update - stream error: The compressed"));
        }
    }
    EXPECT_FALSE(gps->bootloader.erased);

    // Also from a server that compresses what nobody asked it to, from a script that leaves a line end behind the
    // stream, and from one that turns compression off with a coding that names none.
    const QByteArray binary = "Content-Type: application/octet-stream\r\n";
    for (const QByteArray& answer :
         {gzipAnswer(stream, true, binary), gzipAnswer(stream, false, binary), gzipAnswer(stream + "\n", true, binary),
          "HTTP/1.1 200 OK\r\nContent-Encoding: none\r\nContent-Length: " + QByteArray::number(image.size()) +
              "\r\n\r\n" + image}) {
        server.rawAnswer = answer;
        ASSERT_TRUE(awaitUnitLoaded());
        ASSERT_TRUE(findUpdate());
        EXPECT_TRUE(updateGpsComputer());
        EXPECT_TRUE(std::exchange(gps->bootloader.complete, false));
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GpsFirmware, ADownloadThatOutlastsItsUnitIsDropped)
{
    ASSERT_TRUE(findUpdate());
    const Recorder failures(firmware, &FirmwareUpdateHandler::updateError);
    firmware.startUpdate();
    session.resetCommunicationService();
    runFor(2min);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_FALSE(gps->bootloader.erased);
}

TEST_F(GpsFirmware, AUnitThatFallsSilentEndsTheUpdateAfterAMinute)
{
    ASSERT_TRUE(findUpdate());
    usb.failFrame(10, sim::Fault::NoReply);
    EXPECT_FALSE(updateGpsComputer());
    EXPECT_EQ(usb.frames.at(9).time.secsTo(clock.now()), 60);
    EXPECT_THAT(errors, ElementsAre(NO_RESPONSE));
}

TEST_F(GpsFirmware, TheTransferWaitsForAWriteUnderWay)
{
    ASSERT_TRUE(findUpdate());
    handler().sendToKX(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE);
    ASSERT_TRUE(updateGpsComputer());
    EXPECT_EQ(gps->writtenImages.size(), 1U);
    EXPECT_THAT(gps->refusedFrames, IsEmpty());
}

class StationFirmware : public testing::Test, public OnlineDeviceRun
{
public:
    void SetUp() override
    {
        services.firmware.offers = {{.unitType = u"R41WLX"_s, .version = u"10300"_s, .file = file}};
        ASSERT_TRUE(plugAndLoad(station));
        ASSERT_TRUE(findUpdate());
        usb.frames.clear();
    }

    QByteArray file = sim::sampleStationFirmware({1, 3});
    std::shared_ptr<sim::DockingStation> station = sim::makeDockedComputer({});
};

TEST_F(StationFirmware, TheFileIsProgrammedAndVerifiedAndTheStationIsAskedAnew)
{
    const ProgressRecorder progress(stationFirmware, &DSFirmwareUpdateHandler::progessEvent);
    ASSERT_TRUE(updateStation());
    EXPECT_EQ(station->bootloader.flashedFile(), toBytes(file));
    EXPECT_TRUE(station->bootloader.complete);

    QStringList traffic = takeTraffic(usb);
    EXPECT_EQ(traffic.removeAll(u"+0 [43]"_s), 2 * 1792 - 1);
    // The station is back after 550 ms, is connected a second later and rests for another.
    EXPECT_THAT(traffic, ElementsAre("246", "+2550 115", "+0 101", "+1000 [43]", "+0 118", "+0 69"));

    const std::vector<unsigned> percents = percentsOf(progress);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    const auto passes = std::span(percents).last(2 * 1792UL);
    EXPECT_THAT((std::array{passes[0], passes[1791], passes[1792], passes.back()}), ElementsAre(10, 54, 55, 99));

    EXPECT_FALSE(firmware.updatesAvailable);
    ASSERT_TRUE(awaitUnitLoaded());
    EXPECT_EQ(session.currentDSHandler()->getDSVersionString(), "1.3");
    EXPECT_THAT(station->refusedFrames, IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StationFirmware, APollInFlightDoesNotDisturbTheUpdate)
{
    usb.replyDelay = 5ms;
    ASSERT_TRUE(runUntil([this] { return session.nativeProcessIsBusy; }));
    ASSERT_TRUE(updateStation());
    EXPECT_THAT(station->refusedFrames, IsEmpty());
}

TEST_F(StationFirmware, ABadFileNeverReachesTheStation)
{
    const QList<QByteArray> files{file + "\r\n",
                                  file + file.left(45),
                                  file.mid(45),
                                  QByteArray(file).replace("\r\n", "\n"),
                                  QByteArray(file).replace(45, 1, ";"),
                                  QByteArray(file).remove(50, 1),
                                  QByteArray(file).replace(50, 1, "\xE4")};
    for (const QByteArray& bad : files) {
        services.firmware.offers[0].file = bad;
        EXPECT_FALSE(updateStation());
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre("invalid firmware file"));
        ASSERT_TRUE(awaitUnitLoaded());
    }
    for (const sim::Failure failure : {ErrorStatus, Empty, Truncated}) {
        services.fail(Endpoint::FirmwareFile, failure);
        EXPECT_FALSE(updateStation());
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre("error: load firmware file"));
        ASSERT_TRUE(awaitUnitLoaded());
    }
    std::vector<DressedMessage> messages{
        {"JSON", sim::WebAnswer::data(R"({"error":"unknown device"})", "application/json")},
        {"JSON as text", sim::WebAnswer::data(R"({"error":"unknown device"})", "text/plain")},
    };
    std::ranges::copy(dressedMessages(), std::back_inserter(messages));
    for (const auto& [dress, answer] : messages) {
        SCOPED_TRACE(dress);
        services.answerWith(Endpoint::FirmwareFile, answer);
        EXPECT_FALSE(updateStation());
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre("error: load firmware file"));
        ASSERT_TRUE(awaitUnitLoaded());
    }
    services.firmware.offers.clear();
    ASSERT_FALSE(findUpdate());
    EXPECT_FALSE(updateStation());
    EXPECT_FALSE(usb.frameTexts().contains(u"246"));
}

TEST_F(StationFirmware, ASoundFileIsFlashedWhateverTypeOtherThanAMessagesTheServerDeclares)
{
    for (const QByteArray& type : ANY_TYPE) {
        SCOPED_TRACE(type.toStdString());
        services.answerWith(Endpoint::FirmwareFile, declaredAs(file, type));
        ASSERT_TRUE(awaitUnitLoaded());
        ASSERT_TRUE(findUpdate());
        EXPECT_TRUE(updateStation());
        EXPECT_EQ(station->bootloader.flashedFile(), toBytes(file));
        EXPECT_TRUE(std::exchange(station->bootloader.complete, false));
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StationFirmware, ACompressedFileIsFlashedOnlyWhenItsStreamIsWhole)
{
    ScriptedServer server;
    services.firmware.offers[0].fileURL = server.url().toString();
    const QByteArray stream = compressed(file);
    for (const QByteArray& cut : {stream.chopped(8), stream.first(stream.size() / 2)}) {
        for (const bool lengthStated : {true, false}) {
            server.rawAnswer = gzipAnswer(cut, lengthStated, "Content-Type: text/plain\r\n");
            ASSERT_TRUE(awaitUnitLoaded());
            ASSERT_TRUE(findUpdate());
            EXPECT_FALSE(updateStation());
            EXPECT_THAT(std::exchange(errors, {}), ElementsAre("error: load firmware file"));
        }
    }
    EXPECT_FALSE(station->bootloader.erased);

    for (const bool lengthStated : {true, false}) {
        server.rawAnswer = gzipAnswer(stream, lengthStated, "Content-Type: text/plain\r\n");
        ASSERT_TRUE(awaitUnitLoaded());
        ASSERT_TRUE(findUpdate());
        EXPECT_TRUE(updateStation());
        EXPECT_EQ(station->bootloader.flashedFile(), toBytes(file));
        EXPECT_TRUE(std::exchange(station->bootloader.complete, false));
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StationFirmware, TheFileIsLoadedAndCheckedBeforeTheStationHearsOfTheUpdate)
{
    const Recorder loaded(stationFirmware, &DSFirmwareUpdateHandler::updateFileLoaded);
    const Recorder failures(stationFirmware, &DSFirmwareUpdateHandler::updateError);
    stationFirmware.loadUpdateFile();
    ASSERT_TRUE(runUntil([&] { return loaded.count() > 0; }));
    runFor(10s);
    EXPECT_EQ(takeTraffic(usb, false), QStringList());
    EXPECT_FALSE(session.FWUpdateMode());

    ASSERT_TRUE(updateStation());
    EXPECT_EQ(station->bootloader.flashedFile(), toBytes(file));
    EXPECT_EQ(services.requests(Endpoint::FirmwareFile).size(), 1);

    // A file that nobody flashes is not kept for ever.
    ASSERT_TRUE(awaitUnitLoaded());
    ASSERT_TRUE(findUpdate());
    usb.frames.clear();
    stationFirmware.loadUpdateFile();
    ASSERT_TRUE(runUntil([&] { return loaded.count() == 2; }));
    runFor(FirmwareUpdateHandler::STALL_TIMEOUT - 1s);
    EXPECT_TRUE(stationFirmware.isRunning());
    runFor(1s);
    EXPECT_FALSE(stationFirmware.isRunning());
    EXPECT_EQ(failures.count(), 1);
    EXPECT_THAT(errors, ElementsAre(NO_RESPONSE));
    EXPECT_FALSE(usb.frameTexts().contains(u"246"));
}

TEST_F(StationFirmware, AStationThatGoesWhileItsFileIsKeptEndsTheUpdate)
{
    const Recorder loaded(stationFirmware, &DSFirmwareUpdateHandler::updateFileLoaded);
    const Recorder failures(stationFirmware, &DSFirmwareUpdateHandler::updateError);
    stationFirmware.loadUpdateFile();
    ASSERT_TRUE(runUntil([&] { return loaded.count() > 0; }));
    usb.unplug(station);
    ASSERT_TRUE(runUntil([&] { return failures.count() > 0; }, 1s));
    EXPECT_THAT(errors, ElementsAre(NO_RESPONSE));
    EXPECT_FALSE(stationFirmware.isRunning());

    usb.plug(station);
    runFor(2min);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_FALSE(station->bootloader.erased);
}

TEST_F(StationFirmware, AStationThatGoesWhileItsFileIsFetchedEndsTheUpdate)
{
    services.fail(Endpoint::FirmwareFile, sim::Failure::Stall);
    const Recorder failures(stationFirmware, &DSFirmwareUpdateHandler::updateError);
    stationFirmware.start();
    runFor(1s);
    ASSERT_EQ(services.requests(Endpoint::FirmwareFile).size(), 1);
    usb.unplug(station);
    ASSERT_TRUE(runUntil([&] { return failures.count() > 0; }, 1s));
    EXPECT_THAT(errors, ElementsAre(NO_RESPONSE));
    EXPECT_FALSE(stationFirmware.isRunning());

    // The file that comes after all goes nowhere.
    services.recover(Endpoint::FirmwareFile);
    usb.plug(station);
    runFor(2min);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_FALSE(station->bootloader.erased);
    EXPECT_FALSE(usb.frameTexts().contains(u"246"));
}

TEST_F(StationFirmware, AStationBackInAnotherModeThanItsBootloaderEndsTheUpdateAtOnce)
{
    // The station takes the switch but its answer is spoiled, so its mode is not known when it connects again.
    usb.failFramesStartingWith({246}, sim::Fault::Corrupt);
    const Recorder failures(stationFirmware, &DSFirmwareUpdateHandler::updateError);
    stationFirmware.start();
    ASSERT_TRUE(runUntil([this] { return station->inBootloader; }));
    ASSERT_TRUE(runUntil([&] { return failures.count() > 0; }, 5s));

    // Plugged in again within the minute, in its bootloader, it is left alone.
    usb.unplug(station);
    usb.plug(station);
    runFor(2min);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_FALSE(station->bootloader.erased);
    EXPECT_FALSE(session.FWUpdateMode());
}

TEST_F(StationFirmware, AStationThatRefusedALineIsRescuedByTheNextUpdate)
{
    usb.failFrame(100, sim::Fault::Corrupt);
    EXPECT_FALSE(updateStation());
    EXPECT_EQ(errors.first(), "The firmware update failed.");
    runFor(10s);
    EXPECT_EQ(session.currentDSHandler()->dsMode, DockingStationHandler::DS_MODE_BOOTLOADER);

    services.firmware.offers[0].file = file.chopped(2);
    firmware.searchForDSUpdate(*UnitFactory::createUnitFromDSType(u"R41WLX"_s), u"R41WLX"_s, u"en_US"_s);
    ASSERT_TRUE(runUntil([this] { return firmware.offeredUpdate().has_value(); }));
    usb.frames.clear();
    ASSERT_TRUE(updateStation());
    EXPECT_EQ(usb.frameTexts().first(), "115");
    EXPECT_EQ(station->bootloader.flashedFile(), toBytes(file));
}

TEST_F(StationFirmware, AStoppedUpdateNeverErasesTheStationLater)
{
    const std::vector<std::function<void()>> stops{
        [this] {
            ASSERT_TRUE(runUntil([this] { return stationFirmware.started(); }));
            stationFirmware.onSendTimeout();
        },
        [this] {
            ASSERT_TRUE(runUntil([this] { return session.FWUpdateMode(); }));
            session.setFWUpdateMode(false);
        },
        [this] {
            // The station doesn't come back from the switch.
            ASSERT_TRUE(runUntil([this] { return station->inBootloader; }));
            usb.unplug(station);
            runFor(61s);
            usb.plug(station);
        },
    };
    for (const auto& stop : stops) {
        const Recorder failures(stationFirmware, &DSFirmwareUpdateHandler::updateError);
        stationFirmware.start();
        stop();
        runFor(2min);
        EXPECT_EQ(failures.count(), 1);
        EXPECT_FALSE(station->bootloader.erased);

        // The next round begins like this one, with a station in its normal mode.
        session.currentDSHandler()->dsMode = DockingStationHandler::DS_MODE_UNKNOWN;
        usb.unplug(station);
        ASSERT_TRUE(plugAndLoad(station));
    }
}

}  // namespace
}  // namespace kelvo
