/*
 * Sets up and tears down the world of a test and drives its virtual time. `beginRun` opens a
 * scope, lends it the clock, network and browser, and only then starts the app's services.
 * `runUntil` runs due calls and jumps ahead in virtual time, but waits in real time while a web
 * request is open. Qt's messages reach the innermost run through `listeningRun`.
 */
#include "support/RunFixture.h"

#include "core/cache/ConfigCache.h"
#include "core/language/Locales.h"
#include "core/logging/ErrorLogging.h"
#include "platform/Console.h"
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace kelvo {
namespace {

/// Only a broken test waits this long in real time.
constexpr auto SERVER_PATIENCE = 60s;

/// Qt's message handler is a plain function, which finds its run here.
TestRun* listeningRun = nullptr;

void waitForSystemEvent()
{
    // The timer bounds the wait, which would otherwise block until some other event came.
    QTimer wakeUp;
    wakeUp.start(5ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

TestRun::TestRun() : _outer(std::exchange(listeningRun, this)), _outerHandler(qInstallMessageHandler(onMessage))
{
    // In a nested run the handler just replaced is `onMessage` itself; calling that from
    // `onMessage` would never end.
    if (_outer)
        _outerHandler = _outer->_outerHandler;
    beginRun();
}

TestRun::~TestRun()
{
    // Ending comes first, so that messages written during destruction still reach this run.
    endRun();
    listeningRun = _outer;
    if (!_outer)
        qInstallMessageHandler(_outerHandler);
}

void TestRun::restart()
{
    endRun();
    beginRun();
}

void TestRun::beginRun()
{
    _scope.emplace();
    RunScope::lend<Scheduler>(clock);
    RunScope::lend<NetworkState>(network);
    RunScope::lend<UrlOpener>(browser);
    platformFacts().dataFolder = homePath(u"data"_s);
    platformFacts().documentsFolder = homePath(u"Documents"_s);

    // Connected before the cache loads, so that errors and warnings of the loading are recorded
    // too.
    auto& collector = ErrorLogging::getInstance();
    QObject::connect(&collector, &ErrorLogging::loggingErrorEvent,
                     [this](const ErrorLoggingEvent& event) { errors.append(event.message); });
    QObject::connect(&collector, &ErrorLogging::loggingWarningEvent,
                     [this](const ErrorLoggingEvent& event) { warnings.append(event.message); });

    ConfigCache::getInstance().loadCache();
    Locales::installLookup();
    Locales::switchTo(LanguageManager::EN_US);
    clock.advance(0ms);
}

bool TestRun::runUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = clock.elapsed() + limit;
    QDeadlineTimer patience(SERVER_PATIENCE);
    while (!condition()) {
        if (isWaitingForServer()) {
            if (patience.hasExpired()) {
                ADD_FAILURE() << "a web request got no answer";
                return false;
            }
            waitForSystemEvent();
            // Runs only what is due now, so time doesn't move during the wait.
            clock.runNextCall(clock.elapsed());
            continue;
        }
        // Renewed whenever no answer is awaited, so the 60 seconds apply to one unbroken wait and
        // not to the whole call.
        patience.setRemainingTime(SERVER_PATIENCE);
        // What is posted but not yet delivered may meet the condition or start a request, so it comes before any jump.
        if (clock.runNextCall(clock.elapsed()) || condition() || isWaitingForServer())
            continue;
        if (!clock.runNextCall(end))
            return condition();
    }
    return true;
}

void TestRun::runFor(std::chrono::milliseconds duration)
{
    std::ignore = runUntil([] { return false; }, duration);
}

bool TestRun::isWaitingForServer() const
{
    const auto* client = RunScope::find<HttpClient>();
    // With two calls pending and one stalled on purpose, time stands still; with one and one it
    // may jump, so that timeouts can run out.
    return client && client->pendingCalls() > stalledRequests();
}

void TestRun::onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromApp = qstrcmp(context.category, CONSOLE_CATEGORY) == 0;
    if (fromApp)
        listeningRun->console.append(message);
    // The app's own messages are passed on only when KELVO_DEBUG is set to something, others in
    // any case.
    if (!fromApp || !qEnvironmentVariableIsEmpty("KELVO_DEBUG"))
        listeningRun->_outerHandler(type, context, message);
}

}  // namespace kelvo
