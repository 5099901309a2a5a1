#pragma once

#include "platform/Text.h"
#include "sim/services/WebServer.h"

#include <QJsonObject>

#include <optional>

namespace kelvo::sim {

/// A release of the app.
struct SoftwareOffer
{
    int versionNumber = 0;  ///< packed: 1.2.3 is 10203
    bool forced = false;
    QJsonObject changelog = {{u"en_US"_s, u"Faster downloads.#nl#Small fixes."_s},
                             {u"de_DE"_s, u"Schnellere Downloads.#nl#Kleine Korrekturen."_s}};
};

/// Stands in for the maker's software-update service.
class SoftwareUpdateService
{
public:
    static inline const QString BASE_PATH = u"/software/"_s;

    explicit SoftwareUpdateService(WebServer& server);
    Q_DISABLE_COPY_MOVE(SoftwareUpdateService)
    ~SoftwareUpdateService() = default;

    /// Offered to every app that reports a lower version.
    std::optional<SoftwareOffer> offer;
    QString downloadURL;

private:
    WebAnswer check(const WebRequest& request) const;
};

}  // namespace kelvo::sim
