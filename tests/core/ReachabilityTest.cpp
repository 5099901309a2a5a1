/*
 * Checks how the monitor decides whether the program is online: by asking the web root if one is
 * set, otherwise by the state of the system's network. Starts and stops are counted, and
 * networkChange comes only when the answer differs from the last.
 */
#include "core/NetworkCommunicationHandler.h"
#include "core/ServiceSettings.h"
#include "support/RunFixture.h"
#include "support/ScriptedServer.h"

namespace kelvo {
namespace {

class Reachability : public RunFixture
{
protected:
    NetworkCommunicationHandler& monitor = NetworkCommunicationHandler::getInstance();
    Recorder<> changes{monitor, &NetworkCommunicationHandler::networkChange};
};

TEST_F(Reachability, FollowsTheWebRootAndAnnouncesOnlyChanges)
{
    ScriptedServer webRoot;
    // Even a refusal proves that the server can be reached.
    webRoot.answer("403 Forbidden");
    ServiceSettings::set(ServiceSetting::WebRoot, webRoot.url().toString());
    monitor.startCheckConnection();
    // Still offline, as the answer arrives only once events are processed.
    EXPECT_FALSE(monitor.online());
    ASSERT_TRUE(runUntil(NetworkCommunicationHandler::online));

    network.setUp(true);
    runFor(1s);
    EXPECT_EQ(changes.count(), 1);

    webRoot.rawAnswer = "";
    network.setUp(true);
    runFor(1s);
    EXPECT_FALSE(monitor.online());

    webRoot.answer("200 OK");
    // No network event this time: the monitor has to ask again by itself.
    runFor(UrlMonitor::RETRY_INTERVAL);
    EXPECT_TRUE(monitor.online());
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(Reachability, WithoutAWebRootItFollowsTheSystemUntilTheLastUserStops)
{
    monitor.startCheckConnection();
    monitor.startCheckConnection();
    runFor(1s);
    EXPECT_TRUE(monitor.online());

    // One of two users is left, so the loss of the network must still be noticed.
    monitor.stopCheckConnection();
    network.setUp(false);
    EXPECT_FALSE(monitor.online());

    monitor.stopCheckConnection();
    network.setUp(true);
    // Long enough for a forgotten timer to show itself.
    runFor(5min);
    EXPECT_FALSE(monitor.online());
    EXPECT_EQ(changes.count(), 2);
}

}  // namespace
}  // namespace kelvo
