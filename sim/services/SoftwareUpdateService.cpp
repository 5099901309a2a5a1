#include "sim/services/SoftwareUpdateService.h"

#include <QJsonDocument>

namespace kelvo::sim {

namespace {

const QString DOWNLOAD_PATH = u"/software/download"_s;

}  // namespace

SoftwareUpdateService::SoftwareUpdateService(WebServer& server) : downloadURL(server.address(DOWNLOAD_PATH))
{
    server.route(Endpoint::SoftwareUpdate, BASE_PATH + u"checkUpdate.php"_s,
                 std::bind_front(&SoftwareUpdateService::check, this));
    server.routePlainPage(DOWNLOAD_PATH, u"Download Kelvo Companion"_s);
}

WebAnswer SoftwareUpdateService::check(const WebRequest& request) const
{
    const QJsonObject body = request.json();
    if (body[u"request"].toString() != u"CHECK" || !body[u"versionNumber"].isDouble()) {
        return WebAnswer::page(u"Bad request"_s, {}, 400);
    }
    QJsonValue result;
    if (offer && offer->versionNumber > body[u"versionNumber"].toInt()) {
        const QByteArray changelog = QJsonDocument(offer->changelog).toJson(QJsonDocument::Compact);
        result = QJsonObject{{u"id"_s, 1},
                             {u"appId"_s, body[u"appId"]},
                             {u"operatingSystem"_s, body[u"operatingSystem"].toString()},
                             {u"versionNumber"_s, offer->versionNumber},
                             {u"availableFrom"_s, 0},
                             {u"availableTo"_s, 0},
                             {u"releaseDate"_s, body[u"releaseDate"]},
                             {u"downloadURL"_s, downloadURL},
                             {u"forceUpdate"_s, offer->forced ? 1 : 0},
                             {u"isBeta"_s, 0},
                             {u"changelog"_s, QString::fromUtf8(changelog)},
                             {u"comment"_s, QString()}};
    }
    return WebAnswer::json({{u"request"_s, body[u"request"]}, {u"result"_s, result}});
}

}  // namespace kelvo::sim
