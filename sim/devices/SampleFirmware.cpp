/*
 * Makes repeatable firmware files and reads the version back out of them. A program is the mark,
 * two version bytes and noise seeded by the version; the two file makers cut it into lines of hex
 * digits with an address and a checksum. Mark and version take seven bytes, so they lie unbroken
 * in the first line of both formats and can be found without decoding the lines.
 */
#include "sim/devices/SampleFirmware.h"

#include "platform/Text.h"
#include "sim/devices/Packing.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace kelvo::sim {
namespace {

/// Opens the program; the version's two numbers follow it.
constexpr QByteArrayView VERSION_MARK = "KELVO";

// Upper case matters: `versionOfFirmware` searches for the mark in this same spelling.
QByteArray hexOf(ByteSpan bytes)
{
    return toQByteArray(bytes).toHex().toUpper();
}

Bytes program(FirmwareVersion version, int length)
{
    BitWriter out;
    for (const char letter : VERSION_MARK)
        out.put(letter);
    out.putBytes({version.majorNumber, version.minorNumber});
    std::minstd_rand noise(static_cast<unsigned>(version.majorNumber * 100 + version.minorNumber));
    while (std::ssize(out.bytes()) < length)
        out.put(static_cast<std::int64_t>(noise() >> 8U));
    return out.bytes();
}

ByteSpan slice(const Bytes& bytes, int offset, int length)
{
    return ByteSpan(bytes).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

}  // namespace

QString FirmwareVersion::serviceText() const
{
    // The padding keeps 1.2 and 1.20 apart: "10200" and "12000".
    return u"%1%2"_s.arg(majorNumber).arg(minorNumber, 2, 10, QChar(u'0')) + u"00"_s;
}

QByteArray sampleGpsFirmware(FirmwareVersion version, int lines)
{
    constexpr int BYTES_PER_LINE = 32;
    const Bytes code = program(version, lines * BYTES_PER_LINE);
    QByteArray file;
    for (int address = 0; address < lines * BYTES_PER_LINE; address += BYTES_PER_LINE) {
        BitWriter line;
        // The count covers three address bytes, the data and the checksum: 36. `put` keeps the low
        // eight bits, so address 288 becomes 0, 1, 32.
        line.putBytes({BYTES_PER_LINE + 4, address / 65536, address / 256, address});
        // The append is finished before the argument of `put` is worked out, so the checksum
        // covers the data too. It brings the sum of the line's bytes to 255 in the low byte.
        line.append(slice(code, address, BYTES_PER_LINE)).put(255 - sumOf(line.bytes(), 0));
        file += "S2" + hexOf(line.bytes()) + "\r\n";
    }
    return file + "S804000000FB\r\n";
}

QByteArray sampleStationFirmware(FirmwareVersion version)
{
    constexpr int BYTES_PER_LINE = 16;
    constexpr int LENGTH = 1792 * BYTES_PER_LINE;
    const Bytes code = program(version, LENGTH);
    QByteArray file;
    for (int address = 0; address < LENGTH; address += BYTES_PER_LINE) {
        BitWriter line;
        line.putBytes({BYTES_PER_LINE, address / 256, address, 0});
        // Here the low byte of the line's sum, checksum included, comes to 0. For a sum of 0 the
        // value 256 is cut to 0 as well.
        line.append(slice(code, address, BYTES_PER_LINE)).put(256 - sumOf(line.bytes(), 0));
        file += ":" + hexOf(line.bytes()) + "\r\n";
    }
    return file;
}

std::optional<FirmwareVersion> versionOfFirmware(ByteSpan firmware)
{
    const QByteArray text = toQByteArray(firmware);
    const QByteArray mark = VERSION_MARK.toByteArray().toHex().toUpper();
    const qsizetype position = text.indexOf(mark);
    const QByteArray numbers = position < 0 ? QByteArray() : QByteArray::fromHex(text.mid(position + mark.size(), 4));
    // A missing mark and a file that ends within the version both end up here.
    if (numbers.size() != 2)
        return std::nullopt;
    return FirmwareVersion{.majorNumber = static_cast<std::uint8_t>(numbers[0]),
                           .minorNumber = static_cast<std::uint8_t>(numbers[1])};
}

}  // namespace kelvo::sim
