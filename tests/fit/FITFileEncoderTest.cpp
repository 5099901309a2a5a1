/*
 * Checks the encoder's output byte by byte, from header to checksum. A file is opened, by the
 * constructor or by open(), then written to, then closed, and it appears at its path with the
 * close; work outside that span is refused. In between, the encoder remembers the last definition
 * of each local number, which decides whether a message needs a new one.
 */
#include "fit/FITFileEncoder.h"

#include "FitTesting.h"
#include "fit/CRC.h"
#include "fit/messages/ActivityMesgs.h"
#include "support/Files.h"
#include "support/RunFixture.h"

#include <QDir>

namespace kelvo::fit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FitEncoder : public RunFixture
{
protected:
    // The encoder makes no folders, so this one has to exist first.
    FitEncoder() { QDir().mkpath(folder); }

    QByteArray records() const { return hex(asByteSpan(readFile(path).mid(Fit::FILE_HDR_SIZE).chopped(2))); }

    const QString folder = homePath(u"rides"_s);
    const QString path = folder + u"/ride.fit"_s;
    const QString notOpen = u"1800000 FitEncoding:  File not open."_s;
};

RecordMesg recordWithHeartRate(int heartRate, int localNum = 0)
{
    RecordMesg record;
    record.setLocalNum(localNum);
    record.setHeartRate(heartRate);
    return record;
}

TEST_F(FitEncoder, AFileWithoutMessagesReplacesWhatWasThere)
{
    writeFile(path, QByteArray(100, 'x'));
    FITFileEncoder(path).close();
    // 14 header bytes, with data size 0 and their own checksum D8 91, then the file's. That is 0,
    // because a checksum run over data and its own checksum ends at 0.
    EXPECT_EQ(hex(asByteSpan(readFile(path))), "0E 10 62 02 00 00 00 00 2E 46 49 54 D8 91 00 00");
}

TEST_F(FitEncoder, BigEndianRecordsStandBetweenALittleEndianHeaderAndTheCrc)
{
    EventMesg event;
    event.setLocalNum(1);
    // DateTime counts milliseconds: 1e6 are 1000 s, 03 E8 in the record.
    event.setTimestamp(DateTime(DateTime::OFFSET + 1e6));
    event.setEvent(FITEvent::TIMER);
    event.setEventType(EventType::STOP_ALL);
    FITFileEncoder encoder(path);
    encoder.onMesg(event);
    encoder.close();

    const QByteArray file = readFile(path);
    EXPECT_EQ(hex(asByteSpan(file.left(12))), "0E 10 62 02 16 00 00 00 2E 46 49 54");
    // 0x41 defines local number 1, the next 01 says big-endian, 00 15 is message 21, and three
    // fields follow as number, size and type. The header byte 01 then opens the data. Together
    // they are 22 bytes, the 0x16 in the file header.
    EXPECT_EQ(records(), "41 00 01 00 15 03 FD 04 86 00 01 00 01 01 00 01 00 00 03 E8 00 04");
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : asByteSpan(file))
        crc = CRC::get16(crc, byte);
    EXPECT_EQ(crc, 0);
}

TEST_F(FitEncoder, ADefinitionIsWrittenOnlyWhenTheLastOneOfItsLocalNumberWontDo)
{
    RecordMesg withCadence = recordWithHeartRate(4);
    withCadence.setCadence(5);
    const std::vector<Mesg> mesgs{recordWithHeartRate(1), recordWithHeartRate(2, 1),
                                  recordWithHeartRate(3), withCadence,
                                  recordWithHeartRate(6), EventMesg()};
    FITFileEncoder encoder(path);
    encoder.write(mesgs);
    encoder.close();

    // The third message uses the first definition again, although local number 1 came between.
    // Cadence needs a wider one; the next message fits in that and gets FF, invalid, for its
    // missing cadence. Another message number needs a new definition even without fields.
    EXPECT_EQ(records(), "40 00 01 00 14 01 03 01 02 00 01 "
                         "41 00 01 00 14 01 03 01 02 01 02 "
                         "00 03 "
                         "40 00 01 00 14 02 03 01 02 04 01 02 00 04 05 "
                         "00 06 FF "
                         "40 00 01 00 15 00 00");
}

TEST_F(FitEncoder, AnotherFileBeginsWithoutDefinitions)
{
    FITFileEncoder encoder;
    for (int file = 0; file < 2; ++file) {
        encoder.open(path);
        encoder.write(recordWithHeartRate(1));
        encoder.close();
        // If the definitions of the first file were kept, the second would hold just 00 01, which
        // no reader could decode.
        EXPECT_EQ(records(), "40 00 01 00 14 01 03 01 02 00 01");
    }
}

TEST_F(FitEncoder, RefusesWorkWithoutAFile)
{
    FITFileEncoder encoder;
    EXPECT_EQ(failureOf([&] { encoder.write(EventMesg()); }), notOpen);
    EXPECT_EQ(failureOf([&] { encoder.write(MesgDefinition()); }), notOpen);
    encoder.open(path);
    encoder.close();
    EXPECT_EQ(failureOf([&] { encoder.close(); }), notOpen);
}

TEST_F(FitEncoder, AFailureToOpenIsAnnouncedNotThrown)
{
    // The constructor reports the failure and returns; the encoder then refuses work like one that
    // was never opened.
    FITFileEncoder inMissingFolder(folder + u"/missing/ride.fit"_s);
    FITFileEncoder onAFolder(folder);

    const auto isEncodingError = testing::Truly([](const QString& text) { return text.startsWith(u"FitEncoding: "); });
    EXPECT_THAT(errors, ElementsAre(isEncodingError, isEncodingError));
    EXPECT_EQ(failureOf([&] { inMissingFolder.close(); }), notOpen);
    EXPECT_EQ(failureOf([&] { onAFolder.close(); }), notOpen);
}

TEST_F(FitEncoder, AFileThatIsNotClosedOrDoesNotFitOnTheDiskIsAbsent)
{
    FITFileEncoder(path).write(recordWithHeartRate(1));
    EXPECT_THAT(namesIn(folder), IsEmpty());

    FITFileEncoder encoder(path);
    encoder.write(recordWithHeartRate(1));
    {
        // 14 header bytes, 11 of records and 2 of checksum make 27.
        const FullDisk allButTheLastByte(26);
        EXPECT_THROW(encoder.close(), FitRuntimeException);
    }
    EXPECT_THAT(namesIn(folder), IsEmpty());
}

}  // namespace
}  // namespace kelvo::fit
