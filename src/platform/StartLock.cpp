#include "platform/StartLock.h"

#include "platform/Text.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace kelvo {
namespace {

using namespace std::chrono_literals;

/// A turn is a call and at most a second's wait for a run that has just taken the store's lock; a start that holds it
/// much longer hangs, and the next one goes on without waiting for it.
constexpr auto TURN_TIME_LIMIT = 5s;
constexpr unsigned long PAUSE_BETWEEN_TRIES_MS = 10;
/// Neither a link nor a pipe put in the file's place by another user may redirect the start or hold it up.
constexpr int OPEN_FLAGS = O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

using FileStatus = struct stat;

/// Where the turns may be taken, the better first.
QStringList turnsFolders()
{
    // A session without a run-time folder of its own, or with one that takes no file, still has the temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir())
        return {QDir::tempPath()};
    return {runtime, QDir::tempPath()};
}

/// The file of the turns in the first folder that takes it; -1 where none does.
int openTurnsFile(const QString& name, uid_t user)
{
    for (const QString& folder : turnsFolders()) {
        const QString path = folder + u"/"_s + name + u"-"_s + QString::number(user) + u".start"_s;
        const int descriptor = ::open(QFile::encodeName(path).constData(), OPEN_FLAGS, OWNER_ONLY);
        if (descriptor < 0)
            continue;
        // The temporary folder is shared: a file of that name that isn't this user's is someone else's, which is
        // never locked.
        FileStatus status{};
        if (::fstat(descriptor, &status) == 0 && status.st_uid == user)
            return descriptor;
        ::close(descriptor);
        return -1;
    }
    return -1;
}

}  // namespace

StartLock::StartLock(const QString& name)
{
    // The user's id keeps users apart in the temporary folder.
    const int descriptor = openTurnsFile(name, geteuid());
    if (descriptor < 0)
        return;
    // The kernel lets go of the lock with a start that is killed in its turn, so the file itself is never in the way.
    const QDeadlineTimer patience(TURN_TIME_LIMIT);
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || patience.hasExpired()) {
            ::close(descriptor);
            return;
        }
        QThread::msleep(PAUSE_BETWEEN_TRIES_MS);
    }
    _descriptor = descriptor;
}

StartLock::~StartLock()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
}

}  // namespace kelvo
