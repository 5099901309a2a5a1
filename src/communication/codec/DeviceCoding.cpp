/*
 * Converts between the raw values in a unit's memory and those of the model: checksums, altitudes,
 * durations, code tables, log identifiers and dates. The functions keep no state, and out-of-range
 * input mostly yields a fallback value rather than an error.
 */
#include "communication/codec/DeviceCoding.h"

#include "communication/ChecksumUtil.h"
#include "core/utils/Numbers.h"

#include <algorithm>
#include <limits>

namespace kelvo::coding {

bool hasChecksum(ByteSpan block, unsigned seed)
{
    // The last byte is the checksum of those before it. The test for an empty block comes first,
    // as its size minus 1 would wrap around.
    return !block.empty() && ChecksumUtil::calculateCrcValue(block.first(block.size() - 1), seed) == block.back();
}

bool isIntact(ByteSpan block, std::size_t size)
{
    return block.size() == size && hasChecksum(block);
}

std::int64_t encodeAltitude(double millimetres)
{
    // Decimetres with an offset of 10,000, so heights down to -1000 m stay unsigned: 250,000 mm
    // becomes 12,500.
    return toInteger<std::uint32_t>(millimetres / 100 + 10'000);
}

std::uint32_t decodeTotalTime(std::int64_t seconds)
{
    // The product is formed in 64 bits and then capped: 42,949,673 s would give 4,294,967,300,
    // just past the 32-bit limit.
    return static_cast<std::uint32_t>(std::min<std::int64_t>(seconds * 100, std::numeric_limits<std::uint32_t>::max()));
}

QString decodeCode(std::span<const QString> codes, int index)
{
    // A negative index turns into a huge position and so gets the null string too.
    const auto position = static_cast<std::size_t>(index);
    return position < codes.size() ? codes[position] : QString();
}

int encodeCode(std::span<const QString> codes, const QString& code)
{
    const auto found = std::ranges::find(codes, code);
    // An unknown code is written as 0, the index of the first entry.
    return found == codes.end() ? 0 : static_cast<int>(found - codes.begin());
}

QString logIdentifier(ByteSpan bytes)
{
    QString text;
    std::size_t count = 0;
    for (const std::uint8_t byte : bytes) {
        // The byte 15 gets no leading zero. The saved and shared marks of users' logs are stored under these texts.
        if (byte < 15)
            text += u'0';
        text += QString::number(byte, 16);
        ++count;
        // Sixteen bytes give the 8-4-4-4-12 grouping of a UUID, provided that none of them is 15.
        if (count == 4 || count == 6 || count == 8 || count == 10)
            text += u'-';
    }
    return text;
}

QDateTime DateTimeFields::read(ByteSpan block) const
{
    constexpr int HOUR = 3600;
    const QDate newYear(std::max(firstYear + year.read(block), 1), 1, 1);  // The calendar has no year 0.
    // Counting on from New Year accepts impossible dates: 30 February 2024 becomes 1 March, and
    // month 0 the December before. Adding the time in UTC keeps clock changes out of the sum.
    const QDate date = newYear.addMonths(month.read(block) - 1).addDays(day.read(block) - 1);
    const QDateTime wallClock =
        date.startOfDay(Qt::UTC).addSecs(hour.read(block) * HOUR + minute.read(block) * 60 + second.read(block));

    if (QDateTime local(wallClock.date(), wallClock.time()); local.isValid())
        return local;
    // A unit that wasn't set to summer time shows the hour that the change skips.
    const QDateTime anHourLater = wallClock.addSecs(HOUR);
    return {anHourLater.date(), anHourLater.time()};
}

void DateTimeFields::write(Bytes& block, const QDateTime& instant) const
{
    year.write(block, instant.date().year() - firstYear);
    month.write(block, instant.date().month());
    day.write(block, instant.date().day());
    hour.write(block, instant.time().hour());
    minute.write(block, instant.time().minute());
    second.write(block, instant.time().second());
}

double decodeDuration(ByteSpan record, const DateTimeFields& start, const DateTimeFields& end)
{
    // In hundredths of a second: 90 s give 9000. An end before the start gives a negative
    // duration.
    return static_cast<double>(start.read(record).secsTo(end.read(record))) * 100;
}

}  // namespace kelvo::coding
