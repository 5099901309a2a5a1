#include "support/services/TestServices.h"

#include "core/NetworkCommunicationHandler.h"
#include "platform/HttpClient.h"

#include <algorithm>

namespace kelvo {

TestServices::TestServices(TestRun& run) : _run(run)
{
    writeSettings();
    _run.stalledRequests = [this] {
        return static_cast<int>(
            std::ranges::count_if(HttpClient::getInstance().pendingReplies(),
                                  [this](const QNetworkReply* reply) { return _stalledReplies.contains(reply); }));
    };
}

TestServices::~TestServices()
{
    // The earlier callback refers to this object, so it must not stay in the run, which lives on.
    _run.stalledRequests = [] { return 0; };
}

void TestServices::stalled(const QUrl& url)
{
    for (const QNetworkReply* reply : HttpClient::getInstance().pendingReplies()) {
        const QString path = reply->url().path();
        // A client address without a path is compared as "/".
        if ((path.isEmpty() ? u"/"_s : path) == url.path())
            _stalledReplies.append(reply);
    }
}

void TestServices::goOnline()
{
    NetworkCommunicationHandler::getInstance().startCheckConnection();
    EXPECT_TRUE(_run.runUntil([] { return NetworkCommunicationHandler::online(); }));
}

}  // namespace kelvo
