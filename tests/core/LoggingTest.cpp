/*
 * Covers the two ways to a log line: ErrorLogging, which collects events from registered sources
 * and writes them to console, file and analytics, and Debug, which traces for developers. The
 * fixture registers one source and keeps the trace silent until a test turns debugging on.
 * Expected lines are compared in full, so the fixed time of the test clock and the names of the
 * helper functions are part of them.
 */
#include "core/debug/Debug.h"
#include "core/language/LanguageManager.h"
#include "core/logging/ErrorLogging.h"
#include "support/Files.h"
#include "support/RunFixture.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

class Logging : public RunFixture
{
protected:
    Logging()
    {
        // Turned off before the console is cleared, so that each test starts with no lines but its
        // own.
        platformFacts().debugging = false;
        console.clear();
        collector.addTarget(&source);
    }

    static void traceEveryLevel()
    {
        // Calls through a function pointer get no default arguments, so the location is passed by
        // hand. It names this function for each of the six.
        for (const auto trace : {Debug::info, Debug::warning, Debug::usb, Debug::nfc, Debug::cloud, Debug::database})
            trace(u"hello"_s, std::source_location::current());
    }

    /// Traces as its caller, as a function that traces for its caller does.
    static void traceFor(std::source_location caller = std::source_location::current())
    {
        Debug::debug(u"on behalf"_s, caller);
    }

    // The default argument is evaluated here, at the call, so the trace names askForHelp and not
    // traceFor.
    static void askForHelp() { traceFor(); }

    // The outer caller in the expected lines. Nobody passes its location, so the name has to come
    // from the call chain; renaming it or calling the helpers directly changes those lines.
    static void ride()
    {
        traceEveryLevel();
        askForHelp();
    }

    static QString askForText() { return LanguageManager::getString(u"NO_SUCH_KEY"_s); }

    ErrorLogging& collector = ErrorLogging::getInstance();
    ErrorSource source;
};

TEST_F(Logging, EachEventIsCollectedOnceAndOnlyTheFirstLineHasTheRevision)
{
    const Recorder analytics(collector, &ErrorLogging::ERROR);
    collector.softwareRevision = u"1.2"_s;
    // The constructor has already added this source. A second registration must not deliver its
    // events twice.
    collector.addTarget(&source);
    source.raiseError(u"broken %1"_s, 1800001);
    // With false the event still reaches console and analytics, but not the list of errors.
    collector.receiveMessageFromStaticFunction({ErrorLoggingEvent::Type::Error, 0, u"quiet"_s, u"HandlerFactory"_s},
                                               false);
    collector.removeTarget(&source);
    source.raiseError(u"unheard"_s);

    EXPECT_THAT(errors, ElementsAre(u"broken %1"_s));
    EXPECT_THAT(console,
                ElementsAre(u"Sat Jun 15 2024 - 12:00:00 GMT+0000\t- SoftwareRevision: 1.2\t- Type: loggingErrorEvent"
                            "\t- ID Number:1800001 \t\t- Target (MainThread): null\t- Message:broken %1"_s,
                            u"Sat Jun 15 2024 - 12:00:00 GMT+0000\t- Type: loggingErrorEvent"
                            "\t- ID Number:0 \t\t- Target (MainThread): HandlerFactory\t- Message:quiet"_s));
    ASSERT_EQ(analytics.count(), 2);
    EXPECT_EQ(analytics.last().params.caller, u"HandlerFactory"_s);
}

TEST_F(Logging, TheLevelDecidesWhatIsCollected)
{
    // A source that dies while registered must not be subscribed again.
    collector.addTarget(std::make_unique<ErrorSource>().get());

    // Level, then the warnings and errors expected. The levels are no simple scale: 6 and 0 let
    // both through, 8 only errors, 5 and 1000 neither.
    const std::tuple<std::uint32_t, int, int> cases[] = {{8, 0, 1}, {6, 1, 1}, {1000, 0, 0}, {5, 0, 0}, {0, 1, 1}};
    for (const auto& [level, warningCount, errorCount] : cases) {
        // The lists go on growing over the rounds, so each round has to start with empty ones.
        errors.clear();
        warnings.clear();
        collector.setLogLevel(level);
        source.raiseWarning(u"w"_s);
        source.raiseError(u"e"_s);
        EXPECT_EQ(warnings.size(), warningCount) << level;
        EXPECT_EQ(errors.size(), errorCount) << level;
    }
}

TEST_F(Logging, LinesWaitUntilTheyCanGoToTheFirstFileWithRoom)
{
    collector.maxLoggingSize = 1000;
    source.raiseInfo(u"first"_s);
    collector.loggingPath = homePath(u"logs"_s);
    collector.filename = u"log"_s;
    // The first line had no path to go to and this one cannot be saved either, so both wait in
    // memory.
    source.raiseInfo(u"second"_s);
    EXPECT_TRUE(console.last().startsWith(u"Can not save logging!!"));

    // Fills log0.txt up to the limit, so the third line has to open log1.txt and take the two
    // waiting ones along, oldest first.
    writeFile(homePath(u"logs/log0.txt"_s), QByteArray(1000, 'x'));
    source.raiseInfo(u"third"_s);
    EXPECT_THAT(readFile(homePath(u"logs/log1.txt"_s)).toStdString(),
                testing::MatchesRegex(".*first\n.*second\n.*third\r\n"));
}

TEST_F(Logging, TheTraceWritesOnlyInADebuggingRunAndNamesItsCallers)
{
    const Recorder analytics(Debug::getInstance(), &Debug::WARNING);
    ride();
    platformFacts().debugging = true;
    ride();
    EXPECT_EQ(askForText(), QString());

    // Only the second ride counts, and of its traces only the warning goes to analytics.
    ASSERT_EQ(analytics.count(), 1);
    EXPECT_EQ(analytics.last().params.caller, u"Logging/ride() -> Logging/traceEveryLevel()"_s);
    // The usb, nfc, cloud and database traces leave no line here, even with debugging on.
    EXPECT_THAT(console,
                ElementsAre(u"[12:00:00] [INFO ] [Main] \tLogging/ride() -> Logging/traceEveryLevel() -> hello"_s,
                            u"[12:00:00] [WARNING] [Main] \tLogging/ride() -> Logging/traceEveryLevel() -> hello"_s,
                            u"[12:00:00] [DEBUG] [Main] \tLogging/ride() -> Logging/askForHelp() -> on behalf"_s,
                            u"[12:00:00] [ERROR] [Main] \tLogging/askForText() -> LanguageManager/getString() -> "
                            "LocaleManager/getString() -> getString(language, NO_SUCH_KEY): No matching "
                            "resource found."_s));
}

}  // namespace
}  // namespace kelvo
