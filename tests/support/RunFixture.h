#pragma once

#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"
#include "platform/Text.h"
#include "platform/VirtualScheduler.h"
#include "support/PlatformDoubles.h"
#include "support/Printers.h"
#include "support/Recorder.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kelvo {

/// The world of one test: a run scope of its own with virtual time, an empty home folder, a loaded store and English
/// texts. It is apart from GoogleTest's fixture so that a loop can make a fresh one for each of its rounds.
class TestRun
{
public:
    TestRun();
    ~TestRun();
    Q_DISABLE_COPY_MOVE(TestRun)

    /// Ends the run, destroying its single instances, and begins the next with the same home folder and clock.
    void restart();

    /// Ends the run early. For a fixture that has lent the run members of its own, which must outlive it.
    void endRun() { _scope.reset(); }

    /// Lets virtual time pass until the condition holds; false when it still doesn't after `limit`. Time stands still
    /// while a web request is under way, unless its server has chosen to stall.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10min);

    /// Like `clock.advance`, but web requests get their answers in no time.
    void runFor(std::chrono::milliseconds duration);

    /// A path inside the home folder.
    QString homePath(const QString& name) const { return _home.filePath(name); }

    VirtualScheduler clock;
    FakeNetworkState network;
    FakeBrowser browser;

    /// The messages of the error-level and warning-level events that reached the collector.
    QStringList errors;
    QStringList warnings;
    /// What the app wrote to the developer console. KELVO_DEBUG=1 turns the trace on and prints it too.
    QStringList console;

    /// How many requests a stand-in server is leaving unanswered on purpose.
    std::function<int()> stalledRequests = [] { return 0; };

private:
    void beginRun();
    bool isWaitingForServer() const;

    QTemporaryDir _home;
    TestRun* _outer;
    QtMessageHandler _outerHandler;
    std::optional<RunScope> _scope;

    static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

/// The base of most fixtures.
class RunFixture : public testing::Test, public TestRun
{
};

}  // namespace kelvo
