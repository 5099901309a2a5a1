/*
 * Checks the handling of a GPS computer on a cable: first loading, downloading and writing, then
 * the transfer of AGPS data fetched from two web hosts. Settings, totals and the deletion flag
 * travel in one memory image that is read during the load and later sent back whole, so several
 * tests make sure that a bad or foreign image is not written. The `Agps` tests add simulated web
 * services and compare what reaches the device with what the hosts sent. Where a test goes on
 * after a failed transfer, it first waits for the unit to be loaded again.
 */
#include "DressedMessages.h"
#include "LinkTesting.h"
#include "core/ServiceSettings.h"
#include "model/device/activity/Activity.h"
#include "model/device/settings/SettingsR9GPS.h"
#include "model/device/totalvalues/Totals.h"
#include "support/Compressed.h"
#include "support/ScriptedServer.h"

#include <algorithm>
#include <iterator>

namespace kelvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Start of the request for the image: 255 + 3 × 256 = 1023 bytes from address 0. The frame's last
// two bytes are left out, as a prefix is enough to match.
const Bytes IMAGE_READ{86, 12, 0, 0, 0, 0, 0, 0, 255, 3};

class GpsHandler : public DeviceFixture
{
public:
    // Tests that put another computer into `gps` do so before plugging it in, so this checks the
    // one that was used.
    ~GpsHandler() override { EXPECT_THAT(gps->refusedFrames, IsEmpty()); }

    bool writeSettings()
    {
        return write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete);
    }
    bool deleteLogs()
    {
        return write(UnitHandler::DELETE_UNIT_LOG_DATA_FROM_DEVICE, &UnitHandler::logDeleteCompleteEvent);
    }
    bool loadHeaders()
    {
        return load(UnitHandler::LOAD_UNIT_LOG_DATA_HEADER_FROM_DEVICE, &UnitHandler::pageHeaderChange);
    }
    // In the values expected below, the fourth byte is one more than the sum of the first three:
    // 48 + 2 + 2 + 1 = 53. A changed flag therefore changes it too.
    Bytes flagsOnDevice() const { return gps->memory.read(16, 4); }

    std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer(sim::sampleRides(3, 30));
};

TEST_F(GpsHandler, TheInitialLoadIsPacedAndThenTheCableIsQuiet)
{
    gps = sim::makeGpsComputer(sim::sampleRides(2, 30));
    ASSERT_TRUE(plugAndLoad(gps));
    runFor(1min);

    // The last byte of these requests is the sum of the others modulo 256: 86 + 12 + 255 + 3 = 356
    // leaves 100. The final request holds an address, lowest byte first, 108 + 223 × 256 + 31 ×
    // 65536 = 2088812, and then a length of 148.
    EXPECT_THAT(takeTraffic(usb),
                ElementsAre("86 12 0 0 0 0 0 0 15 0 0 113", "+1000 86 12 0 0 0 0 0 0 255 3 0 100",
                            "+1000 84 12 0 0 0 0 0 0 0 0 0 96", "+2500 86 12 0 0 0 108 223 31 148 0 0 96"));
    EXPECT_EQ(unit().GUID(), "R9GPS_2104001234");
    EXPECT_TRUE(unit().isOnline);
    EXPECT_EQ(logs().loadedLogs.size(), 2);
}

TEST_F(GpsHandler, ADownloadReadsEachLogByItsAddresses)
{
    ASSERT_TRUE(plugAndLoad(gps));
    const ProgressRecorder progress(handler(), &UnitHandler::progessEvent);
    ASSERT_TRUE(download(logs().loadedLogs));
    EXPECT_EQ(logs().decodedLogs, logs().loadedLogs);
    // Two notices come for each log, one with the logs done before it and one that includes it, so
    // the middle counts appear twice.
    EXPECT_THAT(noticesOf(progress), ElementsAre("100 0/3", "100 1/3", "100 1/3", "100 2/3", "100 2/3", "100 3/3"));

    const auto log = logs().loadedLogs[0];
    // The shortened log still needs real data, so its first 27 bytes are copied to an address that
    // is easy to spot in a frame: 0 16 0 is 4096. Both ends count: 4122 − 4096 + 1 = 27.
    gps->memory.write(4096, gps->memory.read(log->startAdress, 27));
    log->startAdress = 4096;
    log->stopAdress = 4122;
    usb.frames.clear();
    // A log listed twice is read twice, a second apart, while the empty download adds no frame.
    ASSERT_TRUE(download({log, log}));
    ASSERT_TRUE(download({}));
    EXPECT_THAT(takeTraffic(usb), ElementsAre("86 12 0 0 0 0 16 0 27 0 0 141", "+1000 86 12 0 0 0 0 16 0 27 0 0 141"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(GpsHandler, ADamagedLogFailsAlone)
{
    gps = sim::makeGpsComputer(sim::sampleRides(4, 30));
    gps->damageRecords(0);
    ASSERT_TRUE(plugAndLoad(gps));
    const ActivityList all = logs().loadedLogs;
    all[0]->selected = true;
    // The three failures differ in cause: the first log has damaged records, this one ends before
    // it starts, and the last one ends far beyond its data.
    all[1]->stopAdress = all[1]->startAdress - 1;
    all[3]->stopAdress = 0x3FFFFFF;

    ASSERT_TRUE(download(all));
    EXPECT_THAT(logs().decodedLogs, ElementsAre(all[2]));
    EXPECT_THAT(logs().failedLogs, ElementsAre(all[0], all[1], all[3]));
    EXPECT_FALSE(all[0]->selected);
    EXPECT_EQ(warnings.size(), 3);
    EXPECT_THAT(errors, IsEmpty());

    // A new download starts with an empty list of failures.
    ASSERT_TRUE(download({all[2]}));
    EXPECT_THAT(logs().failedLogs, IsEmpty());
}

TEST_F(GpsHandler, DamagedHeadersAreSkippedEvenWhenNoneIsLeft)
{
    gps->damageHeader(1);
    ASSERT_TRUE(plugAndLoad(gps));
    const Recorder changes(handler(), &UnitHandler::pageHeaderChange);
    ASSERT_TRUE(loadHeaders());
    EXPECT_EQ(logs().loadedLogs.size(), 2);
    // One load announced the change twice, as often as there are readable headers.
    EXPECT_EQ(changes.count(), 2);

    gps->damageHeader(0);
    gps->damageHeader(2);
    // With no readable header left, the load must still end in an announcement, and the two logs
    // listed before must go.
    ASSERT_TRUE(loadHeaders());
    EXPECT_THAT(logs().loadedLogs, IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GpsHandler, ACorruptHeaderReplyIsAnError)
{
    ASSERT_TRUE(plugAndLoad(gps));
    // A damaged header inside a good reply is skipped, but a spoiled reply ends the whole load.
    usb.failFrame(1, sim::Fault::Corrupt);
    EXPECT_FALSE(loadHeaders());
    EXPECT_THAT(errors, ElementsAre("wrong checksum (log header)"));
}

TEST_F(GpsHandler, SettingsAndTotalsAreWrittenWithTheImageAndReadBack)
{
    ASSERT_TRUE(plugAndLoad(gps));
    // Bytes 86 to 1023 of the 1024-byte image, which a change of settings and totals must leave as
    // they were.
    const Bytes restOfImage = gps->memory.read(86, 938);
    unit().currentSettings->as<SettingsR9GPS>()->homeAltitude1 = 777'000;
    // No command to write the totals follows, yet this value is expected back, because the
    // settings write sends the image that holds both.
    unit().currentTotals->totalDistance1 = 1234;
    const ProgressRecorder progress(handler(), &UnitHandler::progessEvent);
    usb.frames.clear();

    ASSERT_TRUE(writeSettings());
    // The frame that starts with 82 announces 4 × 256 = 1024 bytes. They follow as 16 frames of
    // 64, the first after a second and the other 15 at gaps of 50 ms.
    QStringList expected{u"87 8 0 0 0 0 1 96"_s, u"+0 82 12 0 0 0 0 4 0 0 0 0 98"_s, u"+1000 83 8 0 0 0 1 2 94"_s,
                         u"+1000 [64]"_s};
    expected << QStringList(15, u"+50 [64]"_s) << u"+50 171 8 0 0 0 1 2 182"_s << u"+1000 87 8 0 0 0 2 1 98"_s;
    EXPECT_EQ(takeTraffic(usb), expected);
    // Each notice is the share of packets already sent, cut to a whole number: 1 of 16 is 6.25 and
    // gives 6. The last one stands at 15 of 16, so the list ends at 93.
    EXPECT_THAT(percentsOf(progress), ElementsAre(0, 6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93));
    EXPECT_THAT(flagsOnDevice(), ElementsAre(48, 2, 2, 53));
    EXPECT_EQ(gps->memory.read(86, 938), restOfImage);

    usb.unplug(gps);
    ASSERT_TRUE(plugAndLoad(gps));
    EXPECT_EQ(unit().currentSettings->as<SettingsR9GPS>()->homeAltitude1, 777'000);
    EXPECT_EQ(unit().currentTotals->totalDistance1, 1234);
    EXPECT_EQ(logs().loadedLogs.size(), 3);
}

TEST_F(GpsHandler, ADeletionEmptiesTheListsOnceItIsAnnounced)
{
    gps->damageHeader(1);
    ASSERT_TRUE(plugAndLoad(gps));
    ASSERT_EQ(logs().unreadableHeaders, 1);
    // As the context object, `listener` ends the connection when it is destroyed, so the lambda
    // cannot run later with a reference to a dead local.
    const QObject listener;
    qsizetype listedWhenAnnounced = 0;
    QObject::connect(&handler(), &UnitHandler::logDeleteCompleteEvent, &listener,
                     [&] { listedWhenAnnounced = logs().loadedLogs.size(); });

    ASSERT_TRUE(deleteLogs());
    // The two readable logs are still listed at the moment of the announcement and are removed
    // after it, so a listener can still see what was deleted.
    EXPECT_EQ(listedWhenAnnounced, 2);
    EXPECT_THAT(logs().loadedLogs, IsEmpty());
    EXPECT_EQ(logs().unreadableHeaders, 0);
}

TEST_F(GpsHandler, TheFlagOfADeletionStaysWithItsHandlerAndTheLogsAreCountedAnew)
{
    ASSERT_TRUE(plugAndLoad(gps));
    ASSERT_TRUE(deleteLogs());
    EXPECT_EQ(gps->logCount, 0);
    // The second byte is 6 here and stays 6 in the settings write below, while the write in the
    // next session gives 2. The difference of 4 belongs to the deletion and must not outlive the
    // session, or the new ride would be lost.
    EXPECT_THAT(flagsOnDevice(), ElementsAre(0, 6, 1, 8));

    usb.frames.clear();
    ASSERT_TRUE(loadHeaders());
    // The number of logs is asked for again, and as it is zero no header read follows.
    EXPECT_THAT(takeTraffic(usb), ElementsAre("84 12 0 0 0 0 0 0 0 0 0 96"));
    EXPECT_THAT(logs().loadedLogs, IsEmpty());

    ASSERT_TRUE(writeSettings());
    EXPECT_THAT(flagsOnDevice(), ElementsAre(48, 6, 2, 57));

    // A ride recorded since must survive the next session's writes.
    usb.unplug(gps);
    gps->addRide({});
    ASSERT_TRUE(plugAndLoad(gps));
    ASSERT_TRUE(write(UnitHandler::WRITE_TOTAL_VALUES_TO_DEVICE, &UnitHandler::sendTotalValuesComplete));
    EXPECT_THAT(flagsOnDevice(), ElementsAre(32, 2, 1, 36));
    EXPECT_EQ(gps->logCount, 1);
}

TEST_F(GpsHandler, TheClockIsSetInUtcAndACommandGivenMeanwhileWaitsItsTurn)
{
    ASSERT_TRUE(plugAndLoad(gps));
    // 14:34:55 at two hours ahead of UTC is 12:34:55. The clock frame below carries 16 3 7 12 34
    // 56, one second on.
    clock.setNow(QDateTime(QDate(2016, 3, 7), QTime(14, 34, 55), Qt::OffsetFromUTC, 7200));
    usb.frames.clear();

    handler().sendToKX(UnitHandler::WRITE_UNIT_CLOCK);
    ASSERT_TRUE(writeSettings());
    // The settings are ordered while the clock command is still under way. The fourth frame opens
    // their write, a second after the last frame of the clock command.
    EXPECT_THAT(takeTraffic(usb).mid(0, 4), ElementsAre("87 8 0 0 0 0 1 96", "+0 89 12 0 0 0 16 3 7 12 34 56 230",
                                                        "+0 87 8 0 0 0 0 1 96", "+1000 87 8 0 0 0 0 1 96"));
}

TEST_F(GpsHandler, AnImageThatFailedItsChecksumIsNeverWrittenBack)
{
    controller.resetsOnErrors = false;
    usb.failFramesStartingWith(IMAGE_READ, sim::Fault::Corrupt);
    usb.plug(gps);
    runFor(10s);
    EXPECT_THAT(errors, ElementsAre("wrong checksum"));

    // Clearing the frames of the load lets the empty record below prove that the deletion sent
    // nothing. A deletion is a flag in the image, so it needs a good image too.
    usb.frames.clear();
    EXPECT_FALSE(deleteLogs());
    EXPECT_EQ(errors.size(), 2);
    EXPECT_THAT(usb.frames, IsEmpty());
}

TEST_F(GpsHandler, TheImageOfAnotherUnitIsNeverWrittenBack)
{
    // The load is held back until the serial number has been changed. The reinitialisation then
    // starts it, and the image that arrives belongs to another number than the unit's.
    controller.loadsUnits = false;
    usb.plug(gps);
    runFor(2s);
    unit().serialNumber = u"42"_s;
    session.reinitCurrentOnlineUnit();
    const Recorder mismatches(handler(), &UnitHandler::eventUnitSerialNumberDoNotMatch);
    runFor(10s);
    EXPECT_EQ(mismatches.count(), 1);
    EXPECT_THAT(warnings, ElementsAre("unit do not match"));
    EXPECT_EQ(unit().currentSettings, nullptr);

    EXPECT_FALSE(deleteLogs());
    EXPECT_THAT(gps->writtenImages, IsEmpty());
}

TEST_F(GpsHandler, AResetFromInsideTheProgressStopsTheWriteAtOnce)
{
    ASSERT_TRUE(plugAndLoad(gps));
    controller.loadsUnits = false;
    const Recorder completions(handler(), &UnitHandler::settingsSendComplete);
    // The reset comes from inside the handler's own signal, so the handler has to notice it as
    // soon as the signal returns, before it sends the next packet.
    QObject::connect(&handler(), &UnitHandler::progessEvent, &handler(), [this](const CustomProgressEvent& event) {
        if (event.progress == 50)
            session.resetCommunicationService();
    });
    usb.frames.clear();

    handler().sendToKX(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE);
    runFor(1min);
    // The notice of 50 comes when 8 of 16 packets are out. A ninth would mean that the write went
    // on after the reset.
    EXPECT_EQ(std::ranges::count(usb.frames, 64U, [](const auto& frame) { return frame.bytes.size(); }), 8);
    EXPECT_EQ(completions.count(), 0);
    EXPECT_THAT(gps->writtenImages, IsEmpty());
}

// `OnlineDeviceRun` goes online in its constructor, so the web services are in reach before
// `SetUp` plugs the computer in.
class Agps : public testing::Test, public OnlineDeviceRun
{
public:
    void SetUp() override
    {
        // With debugging on, the search for the token in `TearDown` also covers console text
        // written in that mode.
        platformFacts().debugging = true;
        ASSERT_TRUE(plugAndLoad(gps));
        usb.frames.clear();
    }
    void TearDown() override
    {
        EXPECT_FALSE((console + errors + warnings).join(u' ').contains(sim::AgpsService::TOKEN));
    }

    bool transfer() { return write(UnitHandler::WRITE_UNIT_AGPS_DATA, &UnitHandler::writeUnitGpsDataComplete); }

    std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer({});
};

TEST_F(Agps, TheDataArrivesPaddedOrCut)
{
    const QByteArray noise = services.agps.data;
    // One answer is shorter and one longer than the 32760 bytes written: the first is filled up
    // with zeros, the second cut. The noise is joined to itself to reach 40000.
    for (const int length : {1000, 40000}) {
        services.agps.data = (noise + noise).left(length);
        ASSERT_TRUE(transfer());
        EXPECT_EQ(gps->agpsData, toBytes(services.agps.data.leftJustified(32760, '\0', true)));
    }
    // 248 + 127 × 256 = 32760, the length announced to the device.
    EXPECT_THAT(takeTraffic(usb), Contains("+0 82 12 0 0 0 248 127 0 0 16 0 229"));
    EXPECT_THAT(services.requests(sim::Endpoint::AgpsSecondHost), IsEmpty());
}

TEST_F(Agps, TheSecondHostStandsInForTheFirstEachTime)
{
    using enum sim::Failure;
    const Recorder failedAttempts(handler(), &UnitHandler::downloadError);
    for (const sim::Failure failure : {Refusal, ErrorStatus, Junk, Empty, Truncated, Stall}) {
        SCOPED_TRACE(static_cast<int>(failure));
        // Without this, data from the round before could pass for this round's.
        gps->agpsData.clear();
        services.fail(sim::Endpoint::AgpsFirstHost, failure);
        ASSERT_TRUE(transfer());
        EXPECT_EQ(gps->agpsData, toBytes(services.agps.data.leftJustified(32760, '\0')));
    }
    // Six rounds give six failed attempts, so the first host is tried again each time. They do not
    // count as errors, since the second host delivers.
    EXPECT_EQ(failedAttempts.count(), 6);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Agps, AnErrorTextFromBothHostsWritesNothing)
{
    // None of these may be taken for data. The last one here is the real data, refused for its
    // declared type alone.
    std::vector<DressedMessage> answers{
        {"JSON", sim::WebAnswer::json({{u"error"_s, u"invalid token"_s}})},
        {"undeclared JSON", sim::WebAnswer::data(R"({"error":"invalid token"})")},
        {"a string", sim::WebAnswer::data(R"("invalid token")")},
        {"false", sim::WebAnswer::data("false")},
        {"data declared JSON", sim::WebAnswer::data(services.agps.data, "application/json")},
    };
    std::ranges::copy(dressedMessages(), std::back_inserter(answers));
    for (const auto& [dress, answer] : answers) {
        SCOPED_TRACE(dress);
        services.answerWith(sim::Endpoint::AgpsFirstHost, answer);
        services.answerWith(sim::Endpoint::AgpsSecondHost, answer);
        EXPECT_FALSE(transfer());
        // Two failed hosts give one error. The exchange empties the list for the next round.
        ASSERT_EQ(std::exchange(errors, {}).size(), 1);
        ASSERT_TRUE(awaitUnitLoaded());
    }
    // Loading the unit again between rounds sends frames too, so the check looks for the one that
    // opens the AGPS write.
    EXPECT_FALSE(usb.frameTexts().contains(u"82 12 0 0 0 248 127 0 0 16 0 229"));
    EXPECT_TRUE(gps->agpsData.empty());
}

TEST_F(Agps, TheDataIsWrittenWhateverTypeOtherThanAMessagesTheHostDeclares)
{
    for (const QByteArray& type : ANY_TYPE) {
        SCOPED_TRACE(type.toStdString());
        services.answerWith(sim::Endpoint::AgpsFirstHost, declaredAs(services.agps.data, type));
        services.answerWith(sim::Endpoint::AgpsSecondHost, declaredAs(services.agps.data, type));
        ASSERT_TRUE(transfer());
        EXPECT_EQ(gps->agpsData, toBytes(services.agps.data.leftJustified(32760, '\0')));
        gps->agpsData.clear();
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Agps, AnAnswerOfUnstatedLengthIsWrittenOnlyWhenTwoCopiesAgreeInLength)
{
    // Without a stated length, the end of the connection is the only end mark, so a broken
    // connection looks like a complete answer. Comparing the lengths of two copies takes the place
    // of the missing check.
    const QByteArray whole = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + services.agps.data;
    ScriptedServer first;
    ScriptedServer second;
    for (ScriptedServer* host : {&first, &second}) {
        host->rawAnswer = whole;
        // The first copy from each host lacks its last 1000 bytes and the second is whole, so the
        // lengths differ at both hosts.
        host->nextAnswer = whole.chopped(1000);
    }
    ServiceSettings::set(ServiceSetting::AgpsFirstBase, first.url().toString());
    ServiceSettings::set(ServiceSetting::AgpsSecondBase, second.url().toString());
    EXPECT_FALSE(transfer());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(u"AGPS url stream error: "));
    EXPECT_THAT(usb.frames, IsEmpty());

    ASSERT_TRUE(awaitUnitLoaded());
    ASSERT_TRUE(transfer());
    EXPECT_EQ(gps->agpsData, toBytes(services.agps.data.leftJustified(32760, '\0')));

    // The host makes the data for the moment of each request, so that its stamp differs from copy to copy.
    QByteArray earlier = whole;
    // Inverting a byte is sure to change it and keeps the length, so the two copies differ in
    // content alone.
    earlier[earlier.size() - 100] = static_cast<char>(~earlier[earlier.size() - 100]);
    first.nextAnswer = earlier;
    second.received.clear();
    ASSERT_TRUE(transfer());
    EXPECT_EQ(gps->agpsData, toBytes(services.agps.data.leftJustified(32760, '\0')));
    // Two copies from the first host settle it, and the second host is not asked.
    EXPECT_EQ(second.received, "");
}

TEST_F(Agps, LongCopiesOfUnstatedLengthAreWholeWhenBothFillWhatTheUnitTakes)
{
    // Sends the body as one chunk, with its size in hexadecimal (40003 is 9c43), and then the
    // empty chunk that ends the answer.
    const auto chunked = [](const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
               QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
    };
    const QByteArray noise = services.agps.data;
    const QByteArray data = (noise + noise).left(40003);
    ScriptedServer host;
    // Without a second host, the first host's copies alone decide.
    ServiceSettings::set(ServiceSetting::AgpsFirstBase, host.url().toString());
    ServiceSettings::set(ServiceSetting::AgpsSecondBase, {});
    host.rawAnswer = chunked(data);
    // Copies of 40000 and 40003 bytes differ in length, but both reach 32760, so the part to be
    // written is complete in each. The second round puts the first copy exactly on that limit.
    for (const qsizetype firstLength : {40000, 32760}) {
        host.nextAnswer = chunked(data.left(firstLength));
        ASSERT_TRUE(transfer()) << firstLength;
        EXPECT_EQ(gps->agpsData, toBytes(data.left(32760)));
        ASSERT_TRUE(awaitUnitLoaded());
    }

    // One copy short of what the unit takes may have been cut off.
    gps->agpsData.clear();
    host.nextAnswer = chunked(data.left(32759));
    EXPECT_FALSE(transfer());
    EXPECT_TRUE(gps->agpsData.empty());
}

TEST_F(Agps, CompressedDataIsWrittenOnlyWhenItsStreamIsWhole)
{
    ScriptedServer host;
    ServiceSettings::set(ServiceSetting::AgpsFirstBase, host.url().toString());
    ServiceSettings::set(ServiceSetting::AgpsSecondBase, host.url().toString());
    const QByteArray stream = compressed(services.agps.data);
    for (const bool lengthStated : {true, false}) {
        // A gzip stream ends with eight bytes of checksum and length. Without them the data may
        // unpack in full, but nothing proves that it is whole.
        host.rawAnswer = gzipAnswer(stream.chopped(8), lengthStated);
        EXPECT_FALSE(transfer());
        ASSERT_TRUE(awaitUnitLoaded());
    }
    EXPECT_TRUE(gps->agpsData.empty());
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors.first(), u"AGPS url stream error: The compressed answer is incomplete"_s);

    const QByteArray written = services.agps.data.leftJustified(32760, '\0');
    // Three answers that must pass: a whole stream of unstated length, one followed by a stray
    // line break, and plain data under the encoding name "none".
    for (const QByteArray& answer :
         {gzipAnswer(stream, false), gzipAnswer(stream + "\r\n", true),
          "HTTP/1.1 200 OK\r\nContent-Encoding: none\r\nContent-Length: " +
              QByteArray::number(services.agps.data.size()) + "\r\n\r\n" + services.agps.data}) {
        gps->agpsData.clear();
        host.rawAnswer = answer;
        ASSERT_TRUE(transfer());
        EXPECT_EQ(gps->agpsData, toBytes(written));
        ASSERT_TRUE(awaitUnitLoaded());
    }
}

TEST_F(Agps, WhenBothHostsFailThereIsOneErrorAndNothingIsWritten)
{
    services.fail(sim::Endpoint::AgpsFirstHost, sim::Failure::Junk);
    services.fail(sim::Endpoint::AgpsSecondHost, sim::Failure::ErrorStatus);
    EXPECT_FALSE(transfer());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(u"AGPS url stream error: "));
    // The data is fetched before the device is addressed, so a failed fetch leaves the cable
    // silent.
    EXPECT_THAT(usb.frames, IsEmpty());
}

}  // namespace
}  // namespace kelvo
