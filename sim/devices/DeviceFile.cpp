/*
 * Builds a simulated device from a JSON file. The constructor parses the file into one root
 * object, and device() picks the family and fills a GPS computer or a docking station from that
 * object's members. The checks go through require(), which throws with the path in front, so that
 * a complaint from any helper names the file.
 */
#include "sim/devices/DeviceFile.h"

#include "platform/Text.h"
#include "sim/devices/DockingStation.h"
#include "sim/devices/GpsComputer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <optional>
#include <stdexcept>

namespace kelvo::sim {
namespace {

/// Reads the members of one file and names that file in every complaint.
class DeviceFileReader
{
public:
    explicit DeviceFileReader(const QString& path) : _path(path)
    {
        QFile file(path);
        require(file.open(QIODevice::ReadOnly), file.errorString());
        QJsonParseError error{};
        // A file whose top level is an array gives an empty object and no parse error; the family
        // check then turns it down.
        _root = QJsonDocument::fromJson(file.readAll(), &error).object();
        require(error.error == QJsonParseError::NoError, error.errorString());
    }

    std::shared_ptr<SimulatedDevice> device() const
    {
        const QString family = _root[u"family"].toString();
        if (family == u"gps")
            return gpsComputer();
        require(family == u"wireless", u"family must be gps or wireless"_s);
        return dockingStation();
    }

private:
    void require(bool condition, const QString& complaint) const
    {
        if (!condition)
            throw std::runtime_error((_path + u": "_s + complaint).toStdString());
    }

    std::size_t number(const QJsonObject& object, const QString& name, int highest) const
    {
        // The default of -1 makes a missing member, a string or a fraction fail the same range
        // check as a negative number.
        const int value = object[name].toInt(-1);
        require(value >= 0 && value <= highest, u"%1 must be a number from 0 to %2"_s.arg(name).arg(highest));
        return static_cast<std::size_t>(value);
    }

    Bytes hex(const QJsonObject& object, const QString& name, std::optional<std::size_t> size) const
    {
        const QByteArray text = object[name].toString().toLatin1().toLower();
        const QByteArray raw = QByteArray::fromHex(text);
        // fromHex skips characters that are no digits, so only encoding the result again reveals
        // them: "0g1" becomes the byte 01, whose text "01" differs. The text is in lower case
        // because toHex writes it so.
        require(raw.toHex() == text, name + u" must be pairs of hexadecimal digits"_s);
        Bytes bytes = toBytes(raw);
        // The complaint is put together even when the check passes, hence value_or for callers
        // that demand no size.
        require(!size || bytes.size() == *size, u"%1 must hold %2 bytes"_s.arg(name).arg(size.value_or(0)));
        return bytes;
    }

    std::size_t logCount() const { return number(_root, u"logCount"_s, 255); }

    // Pieces are written in the order of the file, so where two overlap the later one wins. Gaps
    // between them read as erased.
    DeviceMemory memory() const
    {
        DeviceMemory result;
        for (const auto element : _root[u"memory"].toArray()) {
            const QJsonObject piece = element.toObject();
            result.write(number(piece, u"address"_s, 0xFFFFFF), hex(piece, u"hex"_s, std::nullopt));
        }
        return result;
    }

    std::shared_ptr<GpsComputer> gpsComputer() const
    {
        auto computer = std::make_shared<GpsComputer>();
        computer->memory = memory();
        computer->logCount = static_cast<int>(logCount());
        return computer;
    }

    std::shared_ptr<DockingStation> dockingStation() const
    {
        auto computer = std::make_shared<WirelessComputer>();
        // The required sizes are those that a new computer starts with, so a file can replace
        // these contents but not change their length.
        computer->unitInformation = hex(_root, u"unitInformation"_s, computer->unitInformation.size());
        computer->settings = hex(_root, u"settings"_s, computer->settings.size());
        computer->totals = hex(_root, u"totals"_s, computer->totals.size());
        // The header bytes must agree with logCount: 3 logs need exactly 3 * HEADER_SIZE bytes.
        computer->headers = hex(_root, u"headers"_s, logCount() * WirelessComputer::HEADER_SIZE);
        computer->memory = memory();

        const QJsonArray version = _root[u"stationVersion"].toArray();
        require(version.size() == 2, u"stationVersion must be [major, minor]"_s);
        auto station = std::make_shared<DockingStation>(computer);
        station->version = {.majorNumber = version[0].toInt(), .minorNumber = version[1].toInt()};
        return station;
    }

    QString _path;
    QJsonObject _root;
};

}  // namespace

std::shared_ptr<SimulatedDevice> loadDeviceFile(const QString& path)
{
    return DeviceFileReader(path).device();
}

}  // namespace kelvo::sim
