#pragma once

#include "platform/Text.h"
#include "sim/services/WebServer.h"

#include <QList>

namespace kelvo::sim {

/// One firmware file that the service offers.
struct FirmwareOffer
{
    QString unitType;  ///< "R9GPS", or "R41WLX" for the docking station
    QString version;
    QByteArray file;
    QString firmwareType = u"FW"_s;
    int priority = 1;
    QString date = u"2017-03-09"_s;
    QString fileURL = {};  ///< empty: the service's own address for `file`
};

/// Stands in for the maker's firmware-update service. It offers nothing until it is given files.
class FirmwareService
{
public:
    static inline const QString BASE_PATH = u"/firmware/"_s;
    static inline const QString REQUEST_KEY = u"4815162342"_s;
    static inline const QString RESPONSE_KEY = u"2718281828"_s;

    explicit FirmwareService(WebServer& server);
    Q_DISABLE_COPY_MOVE(FirmwareService)
    ~FirmwareService() = default;

    QList<FirmwareOffer> offers;
    QString responseKey = RESPONSE_KEY;

private:
    WebAnswer check(const WebRequest& request) const;
    WebAnswer download(const WebRequest& request) const;

    QString _fileAddress;
};

}  // namespace kelvo::sim
