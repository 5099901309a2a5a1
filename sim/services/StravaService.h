#pragma once

#include "platform/Text.h"
#include "sim/services/OAuthService.h"

namespace kelvo::sim {

/// Stands in for Strava: the code grant and FIT uploads. A file that it already has is refused as a duplicate.
class StravaService : public OAuthService
{
public:
    static inline const QString BASE_PATH = u"/strava/"_s;

    struct Upload
    {
        qint64 id = 0;
        QString name;
        QString fileName;
        QByteArray fit;
    };

    explicit StravaService(WebServer& server);

    /// What the service has accepted, oldest first.
    QList<Upload> uploads;

private:
    WebAnswer upload(const WebRequest& request);
};

}  // namespace kelvo::sim
