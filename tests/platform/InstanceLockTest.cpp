#include "platform/InstanceLock.h"

#include "support/Files.h"
#include "support/RunFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <vector>

namespace kelvo {
namespace {

/// The folder's file system as a test wants it: what is set here fails with that error, the rest is the system's.
class TroubledFileSystem final : public LockFileCalls
{
public:
    /// Every opening of the lock file fails so, as where no file can be made.
    int openError = 0;
    /// Opening it for writing fails so, as for a file that this user may only read.
    int writeError = 0;
    /// Every lock fails so, as on a folder whose file system refuses locks.
    int lockError = 0;
    /// Runs once, right after the next lock has been taken.
    std::function<void()> afterLock;

    int open(const char* path, int flags, mode_t mode) override
    {
        const int error = (flags & O_ACCMODE) == O_RDONLY ? openError : (openError ? openError : writeError);
        if (error) {
            errno = error;
            return -1;
        }
        return LockFileCalls::open(path, flags, mode);
    }

    int flock(int descriptor, int operation) override
    {
        if (lockError) {
            errno = lockError;
            return -1;
        }
        const int result = LockFileCalls::flock(descriptor, operation);
        if (afterLock)
            std::exchange(afterLock, nullptr)();
        return result;
    }
};

/// A variable of the environment that has a value of the test's own while it lives.
class Variable
{
public:
    Variable(const char* name, const QString& value)
        : _name(name), _was(qgetenv(name)), _wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~Variable()
    {
        if (_wasSet)
            qputenv(_name, _was);
        else
            qunsetenv(_name);
    }
    Q_DISABLE_COPY_MOVE(Variable)

private:
    const char* _name;
    QByteArray _was;
    bool _wasSet;
};

class OneRunPerStore : public RunFixture
{
protected:
    OneRunPerStore()
    {
        QDir().mkpath(runtimeFolder);
        QDir().mkpath(temporaryFolder);
    }

    /// Socket calls need the system's event loop, which virtual time doesn't turn.
    static bool waitFor(const std::function<bool()>& condition)
    {
        const QDeadlineTimer patience(10s);
        while (!condition() && !patience.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    }

    /// Runs a start in a child process that ends as a killed one does: it lets go of nothing itself.
    static void startAndDie(const std::function<void()>& start)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            start();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    /// Claims the folder in this many processes at the same moment. Gives the processes of the runs that went ahead,
    /// which answer calls until they are killed; the others have ended.
    std::vector<pid_t> startAtOnce(int starts) const
    {
        struct Told
        {
            pid_t start;
            bool runs;
        };
        int go[2];
        int told[2];
        EXPECT_EQ(pipe(go), 0);
        EXPECT_EQ(pipe(told), 0);
        int made = 0;
        for (; made < starts; ++made) {
            const pid_t start = fork();
            if (start < 0)
                break;
            if (start > 0)
                continue;
            close(go[1]);
            char never = 0;
            // Returns once the last start has been made and the pipe is closed.
            if (read(go[0], &never, 1) != 0)
                _exit(1);
            const auto run = InstanceLock::claim(folder);
            const Told said{.start = getpid(), .runs = run != nullptr};
            if (write(told[1], &said, sizeof said) != sizeof said || !run)
                _exit(0);
            // A run whose test has failed before killing it ends by itself.
            const QDeadlineTimer patience(60s);
            while (!patience.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            _exit(0);
        }
        EXPECT_EQ(made, starts);
        close(go[0]);
        close(go[1]);
        std::vector<pid_t> runs;
        for (int start = 0; start < made; ++start) {
            Told said{};
            EXPECT_EQ(read(told[0], &said, sizeof said), static_cast<ssize_t>(sizeof said));
            if (said.runs)
                runs.push_back(said.start);
            else
                waitpid(said.start, nullptr, 0);
        }
        close(told[0]);
        close(told[1]);
        return runs;
    }

    static void killAll(const std::vector<pid_t>& runs)
    {
        for (const pid_t run : runs) {
            ::kill(run, SIGKILL);
            waitpid(run, nullptr, 0);
        }
    }

    /// Whether anything holds the lock of that file, as another start would find it.
    static bool isLocked(const QString& path)
    {
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0)
            return false;
        const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(descriptor);
        return locked;
    }
    bool isLocked() const { return isLocked(lockPath); }

    /// The file in which starts on the folder take turns, as the first start leaves it.
    QString turnsFile() const
    {
        InstanceLock::claim(folder).reset();
        const QStringList names = namesIn(runtimeFolder);
        EXPECT_EQ(names.size(), 1);
        return runtimeFolder + u"/"_s + names.value(0);
    }

    const QString folder = homePath(u"data"_s);
    const QString lockPath = folder + u"/kelvo-companion.lock"_s;
    /// The user's own, as a session has it; the temporary folder too, where a killed run leaves its socket.
    const QString runtimeFolder = homePath(u"run"_s);
    const Variable runtime{"XDG_RUNTIME_DIR", runtimeFolder};
    const QString temporaryFolder = homePath(u"tmp"_s);
    const Variable temporary{"TMPDIR", temporaryFolder};
    TroubledFileSystem& fileSystem = RunScope::provide<LockFileCalls, TroubledFileSystem>();
};

TEST_F(OneRunPerStore, ALaterClaimOnTheSameFolderFailsAndCallsTheFirstRunForward)
{
    auto first = InstanceLock::claim(folder);
    ASSERT_TRUE(first);
    const Recorder calls(*first, &InstanceLock::comeForwardRequested);
    EXPECT_FALSE(InstanceLock::claim(folder));
    EXPECT_FALSE(InstanceLock::claim(folder + u"/../data/"_s)) << "the same folder by another name";
    EXPECT_TRUE(waitFor([&] { return calls.count() == 2; }));

    EXPECT_TRUE(InstanceLock::claim(homePath(u"demo"_s))) << "another store has a run of its own";
    first.reset();
    EXPECT_TRUE(InstanceLock::claim(folder));
}

TEST_F(OneRunPerStore, StartsMeetOnAFolderThatTakesNoLockOrNoLockFile)
{
    const struct
    {
        const char* kind;
        int TroubledFileSystem::*failure;
        int error;
    } cases[] = {
        {"without a lock service", &TroubledFileSystem::lockError, ENOLCK},
        {"without locks", &TroubledFileSystem::lockError, EOPNOTSUPP},
        {"full", &TroubledFileSystem::openError, ENOSPC},
        {"read-only", &TroubledFileSystem::openError, EROFS},
    };
    for (const auto& [name, failure, error] : cases) {
        SCOPED_TRACE(name);
        fileSystem.*failure = error;
        auto first = InstanceLock::claim(folder);
        ASSERT_TRUE(first);
        const Recorder calls(*first, &InstanceLock::comeForwardRequested);
        EXPECT_FALSE(InstanceLock::claim(folder));
        EXPECT_TRUE(waitFor([&] { return calls.count() == 1; }));

        first.reset();
        EXPECT_TRUE(InstanceLock::claim(folder)) << "no run answers once the first has ended";
        fileSystem.*failure = 0;
    }
}

TEST_F(OneRunPerStore, StartsAtTheSameMomentLeaveOneRunThatLaterStartsFind)
{
    std::optional<Variable> noRuntimeFolder;
    const struct
    {
        const char* kind;
        int TroubledFileSystem::*failure;
        int error;
        std::function<void()> before;
    } cases[] = {
        {"with locks", &TroubledFileSystem::lockError, 0, {}},
        {"without a lock service", &TroubledFileSystem::lockError, ENOLCK, {}},
        {"full", &TroubledFileSystem::openError, ENOSPC, {}},
        {"without locks, after a run that was killed", &TroubledFileSystem::lockError, ENOLCK,
         [&] { startAndDie([&] { InstanceLock::claim(folder).release(); }); }},
        {"without locks, after a start that was killed in its turn", &TroubledFileSystem::lockError, ENOLCK,
         [&] {
             startAndDie([&] {
                 fileSystem.lockError = 0;
                 fileSystem.afterLock = [] { _exit(0); };
                 InstanceLock::claim(folder).release();
             });
         }},
        {"without locks or a run-time folder", &TroubledFileSystem::lockError, ENOLCK,
         [&] { noRuntimeFolder.emplace("XDG_RUNTIME_DIR", homePath(u"gone"_s)); }},
    };
    for (const auto& [name, failure, error, before] : cases) {
        SCOPED_TRACE(name);
        fileSystem.*failure = error;
        if (before)
            before();
        const std::vector<pid_t> runs = startAtOnce(10);
        EXPECT_EQ(runs.size(), 1U);
        EXPECT_FALSE(InstanceLock::claim(folder)) << "a later start finds the run";
        killAll(runs);
        fileSystem.*failure = 0;
    }
}

TEST_F(OneRunPerStore, StartsTakeTurnsInTheTemporaryFolderWhenTheRunTimeFolderTakesNoFile)
{
    const ReadOnlyFolder noFiles(runtimeFolder);
    fileSystem.lockError = ENOLCK;
    const std::vector<pid_t> runs = startAtOnce(10);
    EXPECT_EQ(runs.size(), 1U);
    EXPECT_FALSE(InstanceLock::claim(folder)) << "a later start finds the run";
    killAll(runs);
}

TEST_F(OneRunPerStore, StartsThatWaitWhileTheRunEndsLeaveAtMostOneThatLaterStartsFind)
{
    for (const int lockError : {0, ENOLCK}) {
        for (const int lastsMs : {0, 5, 20, 60, 150}) {
            SCOPED_TRACE(testing::Message() << "lock error " << lockError << ", run ends after " << lastsMs << " ms");
            fileSystem.lockError = lockError;
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            const pid_t first = fork();
            ASSERT_GE(first, 0);
            if (first == 0) {
                auto run = InstanceLock::claim(folder);
                if (write(ready[1], "!", 1) != 1)
                    _exit(1);
                const QDeadlineTimer lasts(lastsMs);
                while (!lasts.hasExpired())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                run.reset();  // ends as a run that is closed does
                _exit(0);
            }
            char signal = 0;
            ASSERT_EQ(read(ready[0], &signal, 1), 1);
            const std::vector<pid_t> runs = startAtOnce(10);
            waitpid(first, nullptr, 0);
            EXPECT_LE(runs.size(), 1U);
            if (runs.size() == 1) {
                EXPECT_FALSE(InstanceLock::claim(folder)) << "a later start finds the run";
            }
            killAll(runs);
            close(ready[0]);
            close(ready[1]);
            fileSystem.lockError = 0;
        }
    }
}

TEST_F(OneRunPerStore, AStartTakesItsTurnOnlyOnAFileOfItsOwn)
{
    const QString turnPath = turnsFile();
    const QByteArray turnName = QFile::encodeName(turnPath);
    const QString elsewhere = homePath(u"elsewhere"_s);
    // As another user would leave them in a shared temporary folder, to hold up or redirect this user's starts.
    constexpr uid_t ANOTHER_USER = 65534;
    const auto leave = [&](const std::function<bool()>& make) {
        ASSERT_TRUE(make());
        ASSERT_EQ(lchown(turnName.constData(), ANOTHER_USER, ANOTHER_USER), 0);
    };
    const struct
    {
        const char* kind;
        std::function<void()> before;
        bool taken;
    } cases[] = {
        {"its own", [] {}, true},
        {"another's file", [&] { leave([&] { return QFile(turnPath).open(QIODevice::WriteOnly); }); }, false},
        {"another's pipe", [&] { leave([&] { return mkfifo(turnName.constData(), 0666) == 0; }); }, false},
        {"another's link", [&] { leave([&] { return QFile::link(elsewhere, turnPath); }); }, false},
    };
    for (const auto& [kind, before, taken] : cases) {
        SCOPED_TRACE(kind);
        QFile::remove(turnPath);
        before();
        bool lockedInTurn = !taken;
        fileSystem.afterLock = [&] { lockedInTurn = isLocked(turnPath); };

        EXPECT_TRUE(InstanceLock::claim(folder));
        EXPECT_EQ(lockedInTurn, taken);
        EXPECT_FALSE(QFile::exists(elsewhere));
    }
}

TEST_F(OneRunPerStore, AStartThatHangsInItsTurnHoldsTheNextOnesUpOnlyAWhile)
{
    const int hung = ::open(QFile::encodeName(turnsFile()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(hung, LOCK_EX | LOCK_NB), 0);

    EXPECT_TRUE(InstanceLock::claim(folder));
    ::close(hung);
}

TEST_F(OneRunPerStore, ARunThatWentAheadWithoutALockIsFoundOnceTheFolderTakesOneAgain)
{
    fileSystem.openError = ENOSPC;
    const auto first = InstanceLock::claim(folder);
    ASSERT_TRUE(first);
    const Recorder calls(*first, &InstanceLock::comeForwardRequested);

    fileSystem.openError = 0;  // the disk has been cleared
    EXPECT_FALSE(InstanceLock::claim(folder));
    EXPECT_TRUE(waitFor([&] { return calls.count() == 1; }));
}

TEST_F(OneRunPerStore, AStartGoesAheadAfterARunThatWasKilled)
{
    const struct
    {
        const char* kind;
        int TroubledFileSystem::*failure;
        int error;
        bool leavesFile;
    } cases[] = {
        {"with locks", &TroubledFileSystem::lockError, 0, true},
        {"without a lock service", &TroubledFileSystem::lockError, ENOLCK, true},
        {"full", &TroubledFileSystem::openError, ENOSPC, false},
    };
    for (const auto& [name, failure, error, leavesFile] : cases) {
        SCOPED_TRACE(name);
        fileSystem.*failure = error;
        startAndDie([&] { InstanceLock::claim(folder).release(); });
        EXPECT_EQ(QFile::exists(lockPath), leavesFile);

        auto next = InstanceLock::claim(folder);
        EXPECT_TRUE(next);
        EXPECT_FALSE(InstanceLock::claim(folder)) << "the new run answers";
        next.reset();
        fileSystem.*failure = 0;
    }
}

TEST_F(OneRunPerStore, ALockThatNoRunOnThisMachineAnswersForIsTakenOver)
{
    // Left by a run under another host name, whose process the system can't look up.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile lockFile(folder + u"/kelvo-companion.lock"_s);
    ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly));
    lockFile.write("999999\nkelvo-companion\nanother-host\n");
    lockFile.close();

    EXPECT_TRUE(InstanceLock::claim(folder));
}

TEST_F(OneRunPerStore, AStaleLockFileThatThisUserCantWriteIsLockedAsItIs)
{
    const QByteArray stale = "999999\nkelvo-companion\nanother-host\n";
    writeFile(lockPath, stale);
    fileSystem.writeError = EACCES;

    auto first = InstanceLock::claim(folder);
    ASSERT_TRUE(first);
    EXPECT_TRUE(isLocked());
    EXPECT_FALSE(InstanceLock::claim(folder));
    first.reset();
    EXPECT_EQ(readFile(lockPath), stale) << "another's file is left as it was";
}

TEST_F(OneRunPerStore, AStartGoesAheadWithoutTheLockWhenItsHolderDoesntAnswer)
{
    // As a run on another machine would hold it, on a home folder that both share.
    const QByteArray holder = "4242\nkelvo-companion\nanother-host\n";
    writeFile(lockPath, holder);
    const int held = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    auto run = InstanceLock::claim(folder);
    EXPECT_TRUE(run);
    EXPECT_FALSE(InstanceLock::claim(folder)) << "the run that went ahead answers";
    run.reset();
    EXPECT_EQ(readFile(lockPath), holder) << "the holder's file is left alone";
    ::close(held);
}

TEST_F(OneRunPerStore, AStartThatFindsTheLockJustTakenWaitsForItsHolderToListen)
{
    // Where starts can't take turns, the lock tells the later start that a run is on its way. Links in place of the
    // file of turns, in both folders, keep every start from one.
    const QString turns = QFileInfo(turnsFile()).fileName();
    for (const QString& turnsFolder : {runtimeFolder, temporaryFolder}) {
        QFile::remove(turnsFolder + u"/"_s + turns);
        ASSERT_TRUE(QFile::link(u"/nowhere"_s, turnsFolder + u"/"_s + turns));
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    fileSystem.afterLock = [&] {
        // The first run has the lock, and listens only after a pause.
        if (write(ready[1], "!", 1) != 1)
            _exit(1);
        usleep(200'000);
    };
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        InstanceLock::claim(folder).release();
        sleep(10);
        _exit(0);
    }
    fileSystem.afterLock = nullptr;
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);

    EXPECT_FALSE(InstanceLock::claim(folder));
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(InstanceLock::claim(folder)) << "once it was killed";
    close(ready[0]);
    close(ready[1]);
}

TEST_F(OneRunPerStore, TheLockIsOnTheFileThatHasTheNameNotOnOneThatLostIt)
{
    // A run that was ending removed the file just as this start locked it.
    fileSystem.afterLock = [this] { QFile::remove(lockPath); };
    const auto run = InstanceLock::claim(folder);
    ASSERT_TRUE(run);
    EXPECT_TRUE(isLocked());
}

TEST_F(OneRunPerStore, AProgramThatARunStartedDoesntKeepItsLock)
{
    int spawned[2];
    ASSERT_EQ(pipe(spawned), 0);
    startAndDie([&] {
        InstanceLock::claim(folder).release();
        pid_t started = 0;
        char sleep[] = "sleep";
        char seconds[] = "30";
        char* arguments[] = {sleep, seconds, nullptr};
        if (posix_spawnp(&started, "sleep", nullptr, nullptr, arguments, environ) != 0)
            _exit(1);
        if (write(spawned[1], &started, sizeof started) != sizeof started)
            _exit(1);
    });
    pid_t started = 0;
    ASSERT_EQ(read(spawned[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));

    EXPECT_FALSE(isLocked());
    EXPECT_TRUE(InstanceLock::claim(folder));
    kill(started, SIGKILL);
    close(spawned[0]);
    close(spawned[1]);
}

TEST_F(OneRunPerStore, TheLockFileIsNeverFollowedElsewhere)
{
    const QString precious = homePath(u"ride.fit"_s);
    const QString nowhere = homePath(u"nowhere.fit"_s);
    writeFile(precious, "precious");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& target : {precious, nowhere}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(lockPath);
        ASSERT_TRUE(QFile::link(target, lockPath));
        auto run = InstanceLock::claim(folder);
        EXPECT_TRUE(run);
        run.reset();
    }
    EXPECT_EQ(readFile(precious), "precious");
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(OneRunPerStore, ARunGoesAheadWhereNoLockCanBeMade)
{
    const QString blocked = homePath(u"file"_s);
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(InstanceLock::claim(blocked));
}

}  // namespace
}  // namespace kelvo
