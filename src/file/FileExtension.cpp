/*
 * Finds names for log files, either by probing the disk or by joining the clock's parts with a
 * random number. Neither way reserves the name.
 */
#include "file/FileExtension.h"

#include "platform/Scheduler.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>

namespace kelvo {
namespace {

/// A link that leads nowhere holds its name too, and writing to it would make a file somewhere else.
bool isTaken(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

}  // namespace

QString FileExtension::calculateFreeFilePath(const QString& basePath, const QString& extension)
{
    QString path = basePath + extension;
    // If "ride.fit" and "ride_1.fit" are taken, the result is "ride_2.fit".
    for (int number = 1; isTaken(path); ++number)
        path = basePath + u'_' + QString::number(number) + extension;
    return path;
}

QString FileExtension::createFileName(const QString& extension)
{
    const QDateTime now = scheduler().now().toLocalTime();
    const QDate date = now.date();
    const QTime time = now.time();
    QString name;
    // The parts are joined without padding and the month counts from 0, so a name made on 5 March
    // 2021 begins with "522021".
    for (const int part : {date.day(), date.month() - 1, date.year(), time.hour(), time.minute(), time.second(),
                           time.msec(), createRandomNumber(1, 100)})
        name += QString::number(part);
    return name + u'.' + extension;
}

int FileExtension::createRandomNumber(int lowest, int highest)
{
    // `bounded` excludes its upper end, hence the + 1, which in 64 bits can't overflow even for
    // the largest `int`.
    return static_cast<int>(QRandomGenerator::global()->bounded(qint64{lowest}, qint64{highest} + 1));
}

}  // namespace kelvo
