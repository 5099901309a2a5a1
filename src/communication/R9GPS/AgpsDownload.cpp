#include "communication/R9GPS/AgpsDownload.h"

#include "communication/DownloadCheck.h"
#include "communication/R9GPS/R9GPSProtocol.h"
#include "core/ServiceSettings.h"
#include "platform/Text.h"

#include <array>
#include <chrono>
#include <utility>

namespace kelvo {
namespace {

constexpr auto AGPS_FILE_URL_1 = ServiceSetting::AgpsFirstBase;
constexpr auto AGPS_FILE_URL_2 = ServiceSetting::AgpsSecondBase;
constexpr std::array HOSTS{AGPS_FILE_URL_1, AGPS_FILE_URL_2};

/// Short enough for both hosts to have their turn before the communication watchdog runs out.
constexpr auto HOST_STALL_TIMEOUT = 20s;

}  // namespace

void AgpsDownload::start()
{
    _loadAgpsFileRetryCount = 0;
    loadAgpsFile();
}

void AgpsDownload::cancel()
{
    _call.cancel();
    _firstCopy.clear();
}

void AgpsDownload::loadAgpsFile()
{
    auto address = ServiceSettings::endpoint(HOSTS.at(_loadAgpsFileRetryCount), u"GetOfflineData.ashx"_s);
    const QString token = ServiceSettings::text(ServiceSetting::AgpsToken);
    if (!address || token.isEmpty()) {
        dispatchURLStreamError(u"the service's address or access token is not set"_s);
        return;
    }
    address->setQuery(u"token=%1;gnss=gps;period=2;resolution=1"_s.arg(token));
    _address = *address;
    _firstCopy.clear();
    request();
}

void AgpsDownload::request()
{
    _call = HttpClient::getInstance().send({.url = _address, .stallTimeout = HOST_STALL_TIMEOUT},
                                           [this](const HttpResponse& response) { onAnswer(response); });
}

void AgpsDownload::onAnswer(const HttpResponse& response)
{
    // The data has no checksum of its own. If the host doesn't state its length, a copy that was cut off can only be
    // told by a second one that differs.
    if (const auto problem = downloadProblem(response)) {
        dispatchURLStreamError(*problem);
        return;
    }
    if (!response.lengthChecked && _firstCopy.isEmpty()) {
        _firstCopy = response.body;
        request();
        return;
    }
    if (!response.lengthChecked && std::exchange(_firstCopy, {}) != response.body) {
        dispatchURLStreamError(u"the answer is incomplete"_s);
        return;
    }
    Bytes data = toBytes(response.body);
    data.resize(r9gps::LENGTH_AGPS_UPLOAD);
    emit loaded(data);
}

void AgpsDownload::dispatchURLStreamError(const QString& reason)
{
    emit attemptFailed();
    if (++_loadAgpsFileRetryCount < HOSTS.size())
        loadAgpsFile();
    else
        emit failed(reason);
}

}  // namespace kelvo
