#include "support/services/TestServices.h"

#include "core/NetworkCommunicationHandler.h"
#include "platform/HttpClient.h"

#include <algorithm>

namespace kelvo {

TestServices::TestServices(TestRun& run) : _run(run)
{
    writeSettings();
    // Counted on the client's side: the server learns only later that a client has given up.
    _run.stalledRequests = [this] {
        return static_cast<int>(std::ranges::count_if(HttpClient::getInstance().pendingAddresses(),
                                                      [this](const QUrl& url) { return isStalling(url); }));
    };
}

TestServices::~TestServices()
{
    _run.stalledRequests = [] { return 0; };
}

void TestServices::goOnline()
{
    NetworkCommunicationHandler::getInstance().startCheckConnection();
    EXPECT_TRUE(_run.runUntil([] { return NetworkCommunicationHandler::online(); }));
}

}  // namespace kelvo
