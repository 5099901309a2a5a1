#include "sim/services/AgpsService.h"

#include <QRandomGenerator>

#include <algorithm>

namespace kelvo::sim {

AgpsService::AgpsService(WebServer& server) : data(30000, '\0')
{
    QRandomGenerator noise(1);
    std::ranges::generate(data, [&noise] { return static_cast<char>(noise.generate()); });

    const QString file = u"GetOfflineData.ashx"_s;
    server.route(Endpoint::AgpsFirstHost, FIRST_HOST_PATH + file, std::bind_front(&AgpsService::download, this));
    server.route(Endpoint::AgpsSecondHost, SECOND_HOST_PATH + file, std::bind_front(&AgpsService::download, this));
}

WebAnswer AgpsService::download(const WebRequest& request) const
{
    if (request.url.query(QUrl::FullyEncoded) != u"token=%1;gnss=gps;period=2;resolution=1"_s.arg(TOKEN)) {
        return WebAnswer::page(u"Invalid token or query"_s, {}, 403);
    }
    return WebAnswer::data(data);
}

}  // namespace kelvo::sim
