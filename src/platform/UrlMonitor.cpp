/*
 * Keeps the latest answer to whether an address can be reached: a probe sends a HEAD request or,
 * without an address, reads the network state, and a negative report schedules the next probe.
 */
#include "platform/UrlMonitor.h"

#include "platform/NetworkState.h"

namespace kelvo {
namespace {

constexpr auto PROBE_TIME_LIMIT = 10s;

}  // namespace

void UrlMonitor::start(std::optional<QUrl> url)
{
    stop();
    _url = std::move(url);
    // Even with no delay the first probe waits for the event loop, so start() returns before any
    // status is emitted.
    _nextProbe = scheduler().after(0ms, [this] {
        _networkChanges = connect(&NetworkState::getInstance(), &NetworkState::changed, this, &UrlMonitor::probe);
        probe();
    });
}

void UrlMonitor::stop()
{
    disconnect(_networkChanges);
    _nextProbe.cancel();
    _call.cancel();
}

void UrlMonitor::probe()
{
    // A network change may come before the retry is due; without this, that retry would follow as
    // a second probe.
    _nextProbe.cancel();
    if (!_url) {
        report(NetworkState::getInstance().isUp());
        return;
    }
    _call = HttpClient::getInstance().send({.url = *_url, .method = "HEAD", .timeLimit = PROBE_TIME_LIMIT},
                                           [this](const HttpResponse& response) { report(response.status != 0); });
}

void UrlMonitor::report(bool available)
{
    _available = available;
    if (!available)
        _nextProbe = scheduler().after(RETRY_INTERVAL, [this] { probe(); });
    emit status();
}

}  // namespace kelvo
