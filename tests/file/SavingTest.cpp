/*
 * Saves a log of 1000 entries as TCX and FIT, and checks what stays in the folder and what is
 * reported when saving fails. Failures show in three places: the returned result, the ids that the
 * Saving class collects from ErrorLogging, and the trace lines in the console. The FIT save raises
 * error events, while the TCX save answers with its result and, for a file it cannot write, a
 * trace line.
 */
#include "ExportFixture.h"
#include "core/logging/ErrorLogging.h"
#include "file/FileExtension.h"
#include "file/FileHandler.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Saving : public ExportFixture
{
protected:
    Saving()
    {
        for (int sample = 0; sample < 1000; ++sample)
            addEntry(5 * sample, 48, 9);
        QObject::connect(&ErrorLogging::getInstance(), &ErrorLogging::loggingErrorEvent, &_listener,
                         [this](const ErrorLoggingEvent& event) { errorIds.push_back(event.errorType); });
    }

    /// The trace's lines about files that could not be opened or written.
    qsizetype ioErrorLines() const
    {
        return std::ranges::count_if(console, [](const QString& line) { return line.contains(u"-> IOErrorEvent: "); });
    }

    const QString base = folder + u"/ride"_s;
    std::vector<int> errorIds;

private:
    // Declared last and so destroyed first: the connection ends before errorIds, which its handler
    // fills, is gone.
    QObject _listener;
};

TEST_F(Saving, TheFreePathIsTheFirstAtWhichThereIsNothing)
{
    const auto freeName = [this](const QString& extension) {
        return QFileInfo(FileExtension::calculateFreeFilePath(base, extension)).fileName();
    };
    writeFile(base + u".tcx"_s, {});
    writeFile(base + u"_2.tcx"_s, {});
    EXPECT_EQ(freeName(u".fit"_s), u"ride.fit"_s);
    EXPECT_EQ(freeName(u".tcx"_s), u"ride_1.tcx"_s);

    QDir().mkpath(base + u"_1.tcx"_s);
    // A link to nothing still takes its name, although QFile::exists would say that there is no
    // file.
    QFile::link(homePath(u"nowhere"_s), base + u"_3.tcx"_s);
    EXPECT_EQ(freeName(u".tcx"_s), u"ride_4.tcx"_s);
}

TEST_F(Saving, AMadeUpNameIsTheTimeWithMonthsFromZeroAndARandomNumber)
{
    const QDateTime now = clock.now().toLocalTime();
    // No part is padded: 03:06:09.045 adds 3, 6, 9 and 45 to the name.
    const QString time = QString::number(now.date().day()) + QString::number(now.date().month() - 1) +
                         now.toString(u"yyyyHms") + QString::number(now.time().msec());
    EXPECT_THAT(FileExtension::createFileName(FileExtension::FIT_FILE).toStdString(),
                testing::MatchesRegex(time.toStdString() + R"(([1-9][0-9]?|100)\.fit)"));

    std::set<int> drawn;
    // Both ends can be drawn. That 200 draws miss one of three values is practically impossible.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(FileExtension::createRandomNumber(-1, 1));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
}

TEST_F(Saving, ATcxFileHoldsTheDocumentAndNothingOfAnOlderFile)
{
    // If the old bytes were not cut off, they would follow the closing tag.
    writeFile(base, QByteArray(1'000'000, 'x'));
    EXPECT_TRUE(FileHandler::saveTCX(base, log));

    const QByteArray saved = readFile(base);
    EXPECT_TRUE(saved == FileHandler::generateTCX(log));
    EXPECT_EQ(saved.count("<Trackpoint>"), 1000);
    EXPECT_TRUE(saved.endsWith("</TrainingCenterDatabase>\n"));
    EXPECT_THAT(namesIn(folder), ElementsAre(u"ride"_s));
}

TEST_F(Saving, AFullDiskIsToldAndLeavesNothingBehind)
{
    platformFacts().debugging = true;
    for (const auto save : {&FileHandler::saveTCX, &FileHandler::saveFIT}) {
        ASSERT_TRUE(save(base, log));
        const qint64 size = QFileInfo(base).size();
        QFile::remove(base);
        for (const qint64 room : {qint64{0}, size / 2, size - 1}) {
            const FileResult result = [&] {
                // The limit ends with the lambda, before the folder is looked at.
                const FullDisk disk(static_cast<std::size_t>(room));
                return save(base, log);
            }();
            EXPECT_FALSE(result) << room;
            EXPECT_THAT(namesIn(folder), IsEmpty());
        }
    }
    // Six saves failed, but the three TCX ones raise no error event; all six leave a trace line.
    EXPECT_THAT(errorIds, ElementsAre(1800002, 1800002, 1800002));
    EXPECT_EQ(ioErrorLines(), 6);
}

TEST_F(Saving, AFolderThatCannotBeWrittenIsTold)
{
    platformFacts().debugging = true;
    const ReadOnlyFolder readOnly(folder);
    EXPECT_FALSE(FileHandler::saveTCX(base, log));
    EXPECT_FALSE(FileHandler::saveFIT(base, log));
    EXPECT_EQ(ioErrorLines(), 2);

    // The FIT save reports the failed opening, then work on a file that is not open, then the
    // failed close. ASSERT stops the test before the texts are indexed if a report is absent.
    ASSERT_THAT(errorIds, ElementsAre(1800000, 1800000, 1800002));
    EXPECT_EQ(errors.at(1), u"FitEncoding:  File not open."_s);
    EXPECT_EQ(errors.at(2), u"FitEncoding > generateFitFile: Unable to close the File after Writing"_s);
}

TEST_F(Saving, AnIncompleteLogIsALogicalErrorAndLeavesNoFile)
{
    // exchange leaves an invalid date behind and keeps the real one for the next cases.
    const QDateTime start = std::exchange(log.startDate, {});
    EXPECT_FALSE(FileHandler::saveFIT(base, log));
    EXPECT_FALSE(FileHandler::saveTCX(base, log));
    log.startDate = start;

    log.unit.reset();
    EXPECT_FALSE(FileHandler::saveFIT(base, log));
    log.unit = unit;

    // Entries are not restored, so this case comes last.
    log.entries.clear();
    EXPECT_FALSE(FileHandler::saveFIT(base, log));

    EXPECT_THAT(errorIds, ElementsAre(1800001, 1800001, 1800001));
    EXPECT_THAT(errors, testing::Each(u"FITEncoding > Logical Error: "_s));
    EXPECT_THAT(namesIn(folder), IsEmpty());
}

}  // namespace
}  // namespace kelvo
