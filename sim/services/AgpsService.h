#pragma once

#include "platform/Text.h"
#include "sim/services/WebServer.h"

namespace kelvo::sim {

/// Stands in for both hosts of the satellite-assistance service.
class AgpsService
{
public:
    static inline const QString FIRST_HOST_PATH = u"/agps1/"_s;
    static inline const QString SECOND_HOST_PATH = u"/agps2/"_s;
    static inline const QString TOKEN = u"stand-in_AGPS_token-22"_s;

    explicit AgpsService(WebServer& server);
    Q_DISABLE_COPY_MOVE(AgpsService)
    ~AgpsService() = default;

    /// What both hosts deliver. At first 30000 bytes of noise, the same in every run.
    QByteArray data;

private:
    WebAnswer download(const WebRequest& request) const;
};

}  // namespace kelvo::sim
