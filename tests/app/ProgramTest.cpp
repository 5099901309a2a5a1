// The installed programs, started as a user would start them.

#include "platform/InstanceLock.h"
#include "support/Files.h"
#include "support/RunFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace kelvo {
namespace {

// The defaults match no orderly end: a killed run keeps false and -1, and so fails the checks for
// a normal end and for either exit code.
struct Ended
{
    bool normally = false;
    int code = -1;
    QString errors;
};

class Program : public RunFixture
{
protected:
    /// Runs the program to its end, turning the event loop meanwhile; one that doesn't end in time is killed.
    static Ended run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        const QDeadlineTimer patience(60s);
        while (process.state() != QProcess::NotRunning && !patience.hasExpired()) {
            // Short waits let this process handle its own events in between. The test of the
            // second start holds the InstanceLock here, so whatever reaches it through the event
            // loop is dealt with while the program is still running.
            process.waitForFinished(50);
            QCoreApplication::processEvents();
        }
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            // Killing doesn't wait for the end, and the QProcess shouldn't be destroyed while its
            // program still runs.
            process.waitForFinished();
            return {.errors = u"still running"_s};
        }
        return {.normally = process.exitStatus() == QProcess::NormalExit,
                .code = process.exitCode(),
                .errors = QString::fromUtf8(process.readAllStandardError())};
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Puts the app's store below the test's home, at the share/kelvo-companion path that the
        // cases use, and away from the user's real data.
        environment.insert(u"XDG_DATA_HOME"_s, homePath(u"share"_s));
        environment.remove(u"KELVO_DEBUG"_s);
        return environment;
    }
};

TEST_F(Program, WithoutADisplayTheAppSaysSoAndEnds)
{
    QProcessEnvironment noDisplay = environment();
    // The platform variable has to go as well: a test machine that sets it to offscreen would let
    // the programs start without a display.
    for (const QString& variable : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        noDisplay.remove(variable);
    for (const QString& program : {QStringLiteral(KELVO_APP), QStringLiteral(KELVO_DEMO)}) {
        const Ended ended = run(program, {}, noDisplay);
        EXPECT_TRUE(ended.normally) << program.toStdString();
        EXPECT_EQ(ended.code, EXIT_FAILURE);
        EXPECT_THAT(ended.errors.toStdString(), testing::HasSubstr("there is no display"));
    }
}

TEST_F(Program, ASecondStartCallsTheRunningOneForwardAndLeavesItsStoreAlone)
{
    const struct
    {
        QString program;
        QStringList arguments;
        QString store;
        bool takesLockFile;
    } cases[] = {
        {QStringLiteral(KELVO_APP), {}, homePath(u"share/kelvo-companion"_s), true},
        {QStringLiteral(KELVO_DEMO), {u"--home"_s, homePath(u"demo"_s)}, homePath(u"demo"_s), true},
        // A link in the lock file's place is never followed, so neither run has a lock to hold.
        {QStringLiteral(KELVO_APP), {}, homePath(u"share/kelvo-companion"_s), false},
    };
    for (const auto& [program, arguments, store, takesLockFile] : cases) {
        SCOPED_TRACE(program.toStdString() + (takesLockFile ? "" : " where no lock file can be made"));
        // These bytes are compared again after the run, so even a rewrite with the same meaning
        // but other spacing would show.
        const QByteArray marks = R"({"Object": {"alreadySavedR9GPS_1_2": true}})";
        writeFile(store + u"/ConfigAppCache.json"_s, marks);
        if (!takesLockFile) {
            // The first case used this same store. The link can only be made if that case's lock
            // file is gone, because QFile::link doesn't replace an existing file.
            ASSERT_TRUE(QFile::link(homePath(u"nowhere/kelvo-companion.lock"_s), store + u"/kelvo-companion.lock"_s));
        }
        // The test itself plays the running app. It claims the store before the program starts and
        // holds the claim to the end of the case.
        const auto running = InstanceLock::claim(store);
        ASSERT_TRUE(running);
        const Recorder calls(*running, &InstanceLock::comeForwardRequested);

        const Ended ended = run(program, arguments, environment());
        EXPECT_TRUE(ended.normally);
        // Finding another run is a success, unlike the missing display.
        EXPECT_EQ(ended.code, EXIT_SUCCESS);
        EXPECT_THAT(ended.errors.toStdString(), testing::HasSubstr("already running"));
        EXPECT_EQ(calls.count(), 1);
        EXPECT_EQ(readFile(store + u"/ConfigAppCache.json"_s), marks);
        // The list must match exactly, so any further file that the second start left in the store
        // fails the test. In the last case the lock's name is that of the link.
        EXPECT_THAT(namesIn(store), testing::ElementsAre("ConfigAppCache.json", "kelvo-companion.lock"));
    }
}

}  // namespace
}  // namespace kelvo
