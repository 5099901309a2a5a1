#include "sim/services/FirmwareService.h"

#include <QJsonArray>

namespace kelvo::sim {

namespace {

const QString FILE_PATH = u"/firmware/download"_s;

QJsonObject deviceEntry(const FirmwareOffer& offer, const QJsonValue& serialNumber, const QString& ownAddress)
{
    return {{u"kxID"_s, serialNumber},
            {u"newFirmware"_s, offer.version},
            {u"newFirmwareDate"_s, offer.date},
            {u"changeLogText"_s, u"Stability improvements."_s},
            {u"changeLogURL"_s, QString()},
            {u"changeLogURLText"_s, QString()},
            {u"fileURL"_s, offer.fileURL.isEmpty() ? ownAddress : offer.fileURL},
            {u"firmwareType"_s, offer.firmwareType},
            {u"updatePriority"_s, offer.priority}};
}

}  // namespace

FirmwareService::FirmwareService(WebServer& server) : _fileAddress(server.address(FILE_PATH) + u"?offer="_s)
{
    server.route(Endpoint::FirmwareCheck, BASE_PATH + u"firmwareupdate.php"_s,
                 std::bind_front(&FirmwareService::check, this));
    server.route(Endpoint::FirmwareFile, FILE_PATH, std::bind_front(&FirmwareService::download, this));
}

WebAnswer FirmwareService::check(const WebRequest& request) const
{
    const QJsonObject body = request.json();
    if (body[u"key"].toString() != REQUEST_KEY) {
        return WebAnswer::json({{u"error"_s, u"wrong request key"_s}}, 403);
    }
    QJsonArray entries;
    for (const QJsonArray devices = body[u"deviceList"].toArray(); const QJsonValue element : devices) {
        const QJsonValue device = element[u"device"];
        for (qsizetype index = 0; index < offers.size(); ++index) {
            if (offers[index].unitType == device[u"unitType"].toString()) {
                const QString address = _fileAddress + QString::number(index);
                entries.append(QJsonObject{{u"device"_s, deviceEntry(offers[index], device[u"kxID"], address)}});
            }
        }
    }
    return WebAnswer::json({{u"key"_s, responseKey}, {u"deviceList"_s, entries}});
}

WebAnswer FirmwareService::download(const WebRequest& request) const
{
    const qsizetype index = request.query().value(u"offer"_s).toInt();
    if (index < 0 || index >= offers.size()) {
        return WebAnswer::page(u"No such firmware"_s, {}, 404);
    }
    return WebAnswer::data(offers[index].file);
}

}  // namespace kelvo::sim
