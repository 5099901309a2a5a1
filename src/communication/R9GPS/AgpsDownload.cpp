/*
 * Downloads the assistance data by trying the hosts in turn until one delivers an acceptable copy
 * or none is left. The retry counter doubles as the index of the current host. Failures of any
 * kind meet in `dispatchURLStreamError`, which moves the counter on and starts the next attempt.
 * When the check asks for a second copy, the same address is requested again with the first body
 * kept for comparison, and the counter stays where it is.
 */
#include "communication/R9GPS/AgpsDownload.h"

#include "communication/DownloadCheck.h"
#include "communication/R9GPS/R9GPSProtocol.h"
#include "core/ServiceSettings.h"
#include "platform/Text.h"

#include <array>
#include <chrono>
#include <functional>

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
}

void AgpsDownload::loadAgpsFile()
{
    auto address = ServiceSettings::endpoint(HOSTS.at(_loadAgpsFileRetryCount), u"GetOfflineData.ashx"_s);
    const QString token = ServiceSettings::text(ServiceSetting::AgpsToken);
    // A missing setting counts as a failure of this host. Without a token both hosts fail at once,
    // so `failed` is emitted before `start` returns.
    if (!address || token.isEmpty()) {
        dispatchURLStreamError(u"the service's address or access token is not set"_s);
        return;
    }
    address->setQuery(u"token=%1;gnss=gps;period=2;resolution=1"_s.arg(token));
    request(*address);
}

void AgpsDownload::request(const QUrl& address, const QByteArray& firstCopy)
{
    // Binding stores copies of the address and the first body, which the answer needs after these
    // references have ended.
    _call = HttpClient::getInstance().send({.url = address, .stallTimeout = HOST_STALL_TIMEOUT},
                                           std::bind_front(&AgpsDownload::onAnswer, this, address, firstCopy));
}

void AgpsDownload::onAnswer(const QUrl& address, const QByteArray& firstCopy, const HttpResponse& response)
{
    // The unit takes no more than its share, so copies that both fill it are whole for it.
    const CopyCheck check =
        checkCopy(response, firstCopy, CopyRule::SameLength, static_cast<qsizetype>(r9gps::LENGTH_AGPS_UPLOAD));
    if (check.outcome == CopyCheck::Outcome::Refused) {
        dispatchURLStreamError(check.problem);
        return;
    }
    if (check.outcome == CopyCheck::Outcome::FetchAgain) {
        request(address, response.body);
        return;
    }
    Bytes data = toBytes(response.body);
    data.resize(r9gps::LENGTH_AGPS_UPLOAD);
    emit loaded(data);
}

void AgpsDownload::dispatchURLStreamError(const QString& reason)
{
    emit attemptFailed();
    // The counter goes up before the test: the first failure makes it 1 and the second host is
    // tried, the second makes it 2 and ends the download. This also keeps the index within the
    // list.
    if (++_loadAgpsFileRetryCount < HOSTS.size())
        loadAgpsFile();
    else
        emit failed(reason);
}

}  // namespace kelvo
