/*
 * Saves small logs as FIT files and compares the raw numbers in them with expected ones. A test
 * fills the fixture's log, exported() saves it through FileHandler, and readRecords parses the
 * bytes without the library that wrote them. What is compared is field numbers, scales, local
 * numbers and order. The last two tests call the mappers directly instead.
 */
#include "ExportFixture.h"
#include "file/FileHandler.h"
#include "file/mapping/EntryFITMapper.h"
#include "file/mapping/MarkerFITMapper.h"
#include "fit/FITFileEncoder.h"
#include "fit/MesgNum.h"
#include "fit/custom/tern40/OrvelMesgs.h"
#include "model/device/UnitFactory.h"

#include <QDataStream>

#include <array>
#include <map>
#include <vector>

namespace kelvo {
namespace {

using fit::MesgNum;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Fields = std::map<int, qint64>;

// Raw timestamp of the log's start: 03:46:40 at two hours east is 01:46:40 UTC, and FIT counts
// seconds from an epoch in UTC.
constexpr qint64 START = 1'000'000'000;
// FIT stores angles in semicircles, 2^31 for 180 degrees, so 45 degrees are 2^29.
constexpr qint64 DEGREES_45 = 1 << 29;

struct Record
{
    int num = 0;
    int localNum = 0;
    /// The raw numbers by field number.
    Fields fields;
    QByteArray text;
};

/// Reads the data records back without any help from the library that wrote them.
std::vector<Record> readRecords(const QString& path)
{
    struct Definition
    {
        quint16 num = 0;
        std::vector<std::array<quint8, 3>> fields;
    };
    // Keyed by local number. A later definition for the same number overwrites the earlier one.
    std::map<int, Definition> definitions;
    std::vector<Record> records;
    // Without the 14-byte header and the 2-byte checksum.
    const QByteArray data = readFile(path).mid(14).chopped(2);
    for (QDataStream in(data); !in.atEnd();) {
        quint8 header = 0;
        in >> header;
        Definition& definition = definitions[header & 0x0F];
        if ((header & 0x40) != 0) {
            quint8 count = 0;
            // Passes over the reserved byte and the byte order. The stream reads big-endian by
            // default, so this reader suits files written that way.
            in.skipRawData(2);
            in >> definition.num >> count;
            definition.fields.resize(count);
            for (auto& [num, size, type] : definition.fields)
                in >> num >> size >> type;
            continue;
        }
        Record& record = records.emplace_back(Record{.num = definition.num, .localNum = header});
        for (const auto& [num, size, type] : definition.fields) {
            const QByteArray bytes = in.device()->read(size);
            // The signed base types of 1, 2 and 4 bytes. Big-endian puts the sign in the first
            // byte: 0xF9 in one byte reads as 249, and less 256 it is -7.
            const bool isNegative = (type == 0x01 || type == 0x83 || type == 0x85) && (bytes.at(0) & 0x80) != 0;
            if (type == 0x07)
                record.text = bytes;
            else
                record.fields[num] = bytes.toHex().toLongLong(nullptr, 16) - (isNegative ? 1LL << (8 * size) : 0);
        }
    }
    return records;
}

class FitMapping : public ExportFixture
{
protected:
    std::vector<Record> exported()
    {
        EXPECT_TRUE(FileHandler::saveFIT(path, log));
        return readRecords(path);
    }

    std::vector<Record> exported(int mesgNum)
    {
        std::vector<Record> records = exported();
        std::erase_if(records, [mesgNum](const Record& record) { return record.num != mesgNum; });
        return records;
    }

    /// The records and laps with their seconds since the start.
    QString timeline()
    {
        QStringList steps;
        for (const Record& record : exported()) {
            if (record.num == MesgNum::RECORD || record.num == MesgNum::LAP)
                steps << (record.num == MesgNum::LAP ? u"lap%1"_s : u"%1"_s).arg(record.fields.at(253) - START);
        }
        return steps.join(u' ');
    }

    /// A different value for each, so that no two can be swapped unnoticed.
    static void fillStatistics(DataDefinition& values)
    {
        // Fractions like 500.9 and -3.9 show that the export cuts towards zero, to 500 and -3.
        // Altitudes are in millimetres, speeds in m/s.
        values.calories = 500.9;
        values.averageSpeed = 6.5;
        values.maximumSpeed = 12.25;
        values.averageHeartrate = 140.7;
        values.maximumHeartrate = 181;
        values.minimumHeartrate = 62;
        values.averageCadence = 85;
        values.maximumCadence = 110;
        values.averagePower = 200;
        values.maximumPower = 650;
        values.altitudeUphill = 350'000;
        values.altitudeDownhill = 340'900;
        values.averageAltitude = 100'000;
        values.maximumAltitude = 200'000;
        values.minimumAltitude = -10'000;
        values.averageInclineUphill = 3;
        values.averageInclineDownhill = -4;
        values.maximumInclineUphill = 12;
        values.maximumInclineDownhill = -9;
        values.averageTemperature = -3.9;
        values.maximumTemperature = 21;
    }

    const QString path = folder + u"/ride.fit"_s;
};

TEST_F(FitMapping, TheRecordsStandBetweenTheTimerEventsAndBeforeTheSummaries)
{
    addEntry(0);
    addEntry(5, 45, -45);
    const std::vector<Record> records = exported();

    std::vector<std::pair<int, int>> numbers;
    numbers.reserve(records.size());
    for (const Record& record : records)
        numbers.emplace_back(record.num, record.localNum);
    // Pairs of global and local number: file id, timer start, record without position, record with
    // position, timer stop, session, activity.
    ASSERT_EQ(numbers, (decltype(numbers){{0, 0}, {21, 1}, {20, 1}, {20, 2}, {21, 2}, {18, 8}, {34, 9}}));
    EXPECT_EQ(records[0].fields, (Fields{{0, 4}, {1, 287}, {3, 4711}, {4, START}}));
    EXPECT_EQ(records[0].text, UnitFactory::formatUnit(Unit::R9GPS).toUtf8() + '\0');
    EXPECT_EQ(records[1].fields, (Fields{{253, START}, {0, 0}, {1, 0}, {3, 0}}));
    EXPECT_EQ(records[4].fields, (Fields{{253, START + 5}, {0, 0}, {1, 4}, {3, 1}, {4, 0}}));
    EXPECT_EQ(records[6].fields, (Fields{{253, START + 5}, {1, 1}, {2, 0}, {3, 26}, {4, 1}}));
}

TEST_F(FitMapping, ARecordHoldsEveryValueOfItsEntryAndZeroForWhatWasNotSupplied)
{
    ActivityEntry& entry = addEntry(7.5, 45, -45);
    // Raw altitude is (metres + 500) * 5: 100.25 m give 3001.25, cut to 3001. The time is rounded
    // instead, from 7.5 to 8 s. Distance counts centimetres, incline hundredths of a percent.
    entry.altitude = 100'250;
    entry.heartrate = 150;
    entry.cadence = 90;
    entry.speed = 5.5555;
    entry.power = 210;
    entry.incline = -2.5;
    entry.temperature = -7.8;
    entry.calories = 3.9;
    // One coordinate at 0 is enough to leave out both position fields. An altitude of 0 still
    // becomes 2500 through the offset.
    addEntry(10, 45, 0);

    const std::vector<Record> records = exported(MesgNum::RECORD);
    // clang-format off
    EXPECT_EQ(records.at(0).fields, (Fields{{253, START + 8}, {0, DEGREES_45}, {1, -DEGREES_45}, {2, 3001}, {3, 150},
                                            {4, 90}, {5, 7500}, {6, 5555}, {7, 210}, {9, -250}, {13, -7}, {33, 3}}));
    EXPECT_EQ(records.at(1).fields, (Fields{{253, START + 10}, {2, 2500}, {3, 0}, {4, 0}, {5, 10000}, {6, 0}, {7, 0},
                                            {9, 0}, {13, 0}, {33, 0}}));
    // clang-format on
}

TEST_F(FitMapping, LapAndSessionHoldTheirSummaries)
{
    addEntry(60, 45, -45);
    addMarker(MarkerType::LAP, 20, 45, -45);
    // The second lap starts at the time and place of the first marker and ends at its own. Its
    // totals are differences: 60 - 20 = 40 s as 40000 ms, and 600 - 200 = 400 m as 40000 cm.
    fillStatistics(addMarker(MarkerType::AUTO_LAP, 60, -45, 45));
    log.markerList.back().number = 1;
    fillStatistics(log);

    // clang-format off
    EXPECT_EQ(exported(MesgNum::LAP).at(1).fields, (Fields{
        {254, 1}, {253, START + 60}, {0, 9}, {1, 1}, {2, START + 20},
        {3, DEGREES_45}, {4, -DEGREES_45}, {5, -DEGREES_45}, {6, DEGREES_45},
        {7, 40000}, {8, 40000}, {52, 40000}, {9, 40000}, {11, 500}, {13, 6500}, {14, 12250},
        {15, 140}, {16, 181}, {63, 62}, {17, 85}, {18, 110}, {19, 200}, {20, 650}, {21, 350}, {22, 340},
        {23, 0}, {24, 2}, {42, 3000}, {43, 3500}, {46, 300}, {47, -400}, {48, 1200}, {49, -900}}));
    EXPECT_EQ(exported(MesgNum::SESSION).at(0).fields, (Fields{
        {254, 0}, {253, START + 60}, {0, 8}, {1, 1}, {2, START}, {3, DEGREES_45}, {4, -DEGREES_45}, {5, 2}, {6, 13},
        {7, 60000}, {8, 60000}, {59, 60000}, {9, 60000}, {11, 500}, {14, 6500}, {15, 12250},
        {16, 140}, {17, 181}, {64, 62}, {18, 85}, {19, 110}, {20, 200}, {21, 650}, {22, 350}, {23, 340},
        {28, 0}, {49, 3000}, {50, 3500}, {71, 2450}, {55, 1200}, {56, -900}, {57, -3}, {58, 21}}));
    // clang-format on
}

TEST_F(FitMapping, EveryLapMarkerGivesOneLapInTimeOrderAndAPauseNothing)
{
    for (const int seconds : {0, 5, 10, 15, 20})
        addEntry(seconds);
    addMarker(MarkerType::LAP, 30);
    addMarker(MarkerType::PAUSE, 20).duration = 6000;
    addMarker(MarkerType::LAP, 20);
    addMarker(MarkerType::AUTO_LAP, 7);

    // A lap follows the first record that reaches its time, so lap7 comes after 10, and lap30 lies
    // behind the last record. The pause adds neither a lap nor a delay.
    EXPECT_EQ(timeline(), u"0 5 10 lap7 15 20 lap20 lap30"_s);
    // The export sorts without touching the log: the marker at 30 s, 3000 hundredths, is still in
    // front.
    EXPECT_EQ(log.markerList.front().trainingTimeAbsolute, 3000);

    // Keeps just the marker at 7 s. The records after it get no closing lap.
    log.markerList.erase(log.markerList.begin(), log.markerList.end() - 1);
    EXPECT_EQ(timeline(), u"0 5 10 lap7 15 20"_s);
}

TEST_F(FitMapping, ThePositionsOfALapChooseItsLocalNumber)
{
    addEntry(0);
    addMarker(MarkerType::LAP, 1, 45, 45);
    addMarker(MarkerType::LAP, 2);
    addMarker(MarkerType::LAP, 3);
    addMarker(MarkerType::LAP, 4, 45, 45);

    QStringList laps;
    for (const Record& lap : exported(MesgNum::LAP)) {
        laps << QString::number(lap.localNum) + (lap.fields.contains(3) ? u" start"_s : QString()) +
                    (lap.fields.contains(5) ? u" end"_s : QString());
    }
    // Each later lap starts at the marker before it: lap 2 has a start but ends at 0/0, lap 3 has
    // neither, lap 4 has an end. Each combination has its own local number and so its own
    // definition.
    EXPECT_THAT(laps, ElementsAre(u"2 start end"_s, u"3 start"_s, u"1"_s, u"4 end"_s));
}

TEST_F(FitMapping, AValueBeyondItsFieldIsWrittenAsInvalid)
{
    // Each value breaks its field's range: 200 degrees exceed 180, -1000 m give (-1000 + 500) * 5
    // = -2500 in an unsigned field, 70 m/s are 70000 in 16 bits, and 130 exceeds a signed byte.
    ActivityEntry& entry = addEntry(0, 45, 200);
    entry.altitude = -1'000'000;
    entry.speed = 70;
    entry.temperature = 130;
    log.calories = 70'000;
    addMarker(MarkerType::LAP, 0).maximumInclineUphill = 400;

    EXPECT_THAT(exported(MesgNum::RECORD).at(0).fields,
                IsSupersetOf(Fields{{1, 0x7FFF'FFFF}, {2, 0xFFFF}, {6, 0xFFFF}, {13, 0x7F}}));
    EXPECT_EQ(exported(MesgNum::LAP).at(0).fields.at(48), 0x7FFF);
    EXPECT_EQ(exported(MesgNum::SESSION).at(0).fields.at(11), 0xFFFF);
}

TEST_F(FitMapping, TheSerialNumberIsReducedTo32Bits)
{
    addEntry(0);
    // 4000000000 needs the unsigned range, text that is no number gives 0, and 4294967303 is 2^32
    // + 7, of which the low 32 bits are 7.
    const std::pair<QString, qint64> cases[]{
        {{}, 12345}, {u"12ab"_s, 0}, {u"4000000000"_s, 4'000'000'000}, {u"4294967303"_s, 7}};
    for (const auto& [text, number] : cases) {
        unit->serialNumber = text;
        EXPECT_EQ(exported(MesgNum::FILE_ID).at(0).fields.at(3), number) << text.toStdString();
    }
}

TEST_F(FitMapping, NothingOfAnExportReachesALaterOne)
{
    addEntry(0);
    exported();
    const QByteArray first = readFile(path);
    log.entries.front().latitude = log.entries.front().longitude = 45;
    exported();
    // Zeroing the latitude alone removes the position again. If fields or definitions were kept
    // from the second export, the third would differ from the first.
    log.entries.front().latitude = 0;
    exported();
    EXPECT_EQ(readFile(path), first);
}

TEST_F(FitMapping, AMarkerCanBeWrittenAsARecordAndAsOurOwnLap)
{
    Marker& marker = addMarker(MarkerType::LAP, 20, 45, -45);
    marker.trainingTime = 1200;
    marker.minimumSpeed = 1.5;
    marker.trainingTimeDownhill = 300;
    marker.trainingTimeUphill = 400;
    fit::FITFileEncoder encoder(path);
    fit::OrvelLapMesg lap;
    EntryFITMapper(log).createRecordMesgFromMarker(marker, encoder);
    MarkerFITMapper::createOrvelMesgFromMarker(marker, lap, encoder);
    encoder.close();

    const std::vector<Record> records = readRecords(path);
    EXPECT_EQ(records.at(0).localNum, 6);
    EXPECT_EQ(records.at(0).fields, (Fields{{253, START + 20}, {0, DEGREES_45}, {1, -DEGREES_45}, {5, 20000}}));
    EXPECT_EQ(records.at(1).fields, (Fields{{2, 1200}, {10, 20000}, {20, 2000}, {23, 1500}, {24, 3}, {25, 4}}));
}

TEST_F(FitMapping, ARecordTurnsBackIntoAnEntryOfItsValidValues)
{
    fit::RecordMesg record;
    record.setTimestamp(fit::DateTime(log.startDate.addSecs(5)));
    record.setPositionLat(DEGREES_45);
    record.setAltitude(100);
    // 0xFF is the invalid value of an unsigned byte, so the heart rate counts as not supplied.
    record.setHeartRate(0xFF);
    EntryFITMapper mapper(log);

    const ActivityEntry entry = mapper.createEntryFromRecordMesg(record);
    EXPECT_EQ(entry.trainingTimeAbsolute, 500);
    EXPECT_EQ(entry.latitude, 45);
    EXPECT_EQ(entry.altitude, 100'000);
    EXPECT_FALSE(entry.heartrateDefined);

    // The mapper remembers which fields its records had. copyDefinedFlags must therefore follow
    // the conversion, and it overwrites flags both ways: altitude goes on, heart rate off.
    log.entries.emplace_back().heartrateDefined = true;
    mapper.copyDefinedFlags(log);
    EXPECT_TRUE(log.entries.front().altitudeDefined);
    EXPECT_FALSE(log.entries.front().heartrateDefined);
}

}  // namespace
}  // namespace kelvo
