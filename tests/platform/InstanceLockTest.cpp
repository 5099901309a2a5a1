#include "platform/InstanceLock.h"

#include "support/RunFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>

#include <sys/wait.h>
#include <unistd.h>

namespace kelvo {
namespace {

class OneRunPerStore : public RunFixture
{
protected:
    /// Socket calls need the system's event loop, which virtual time doesn't turn.
    static bool waitFor(const std::function<bool()>& condition)
    {
        const QDeadlineTimer patience(10s);
        while (!condition() && !patience.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    }

    const QString folder = homePath(u"data"_s);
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

TEST_F(OneRunPerStore, TheLockOfARunThatCrashedIsTakenOver)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(folder + u"/kelvo-companion.lock"_s);
        _exit(lock.tryLock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_TRUE(InstanceLock::claim(folder));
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
