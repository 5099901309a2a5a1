#include "platform/InstanceLock.h"

#include "platform/StartLock.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace kelvo {
namespace {

const QString LOCK_FILE_NAME = u"kelvo-companion.lock"_s;
/// Long enough for a running app to take the call, short enough that a start that hangs isn't noticed.
constexpr int CONNECT_TIME_LIMIT_MS = 2000;
/// A run that has just taken the lock listens a moment later, and one that is ending stops listening a moment before
/// it lets go. A start that finds the lock taken calls this often before it goes ahead without an answer.
constexpr int CALLS_WHILE_TAKEN = 20;
constexpr unsigned long PAUSE_BETWEEN_CALLS_MS = 50;
/// A program that the app starts, such as the browser for a login, must not hold the lock on after the app has gone.
/// Nor is a link in the lock file's place followed, which would have the app make, lock and rewrite a file elsewhere.
constexpr int OPEN_FLAGS = O_CLOEXEC | O_NOFOLLOW;
constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

using FileStatus = struct stat;

}  // namespace

InstanceLock::InstanceLock(QByteArray path) : _calls(LockFileCalls::getInstance()), _path(std::move(path)) {}

InstanceLock::~InstanceLock()
{
    // Silent first: a start that finds the lock free takes over the server's name, which a later close would remove.
    // Where the folder takes no lock, a start that found the server just closed may take the name over before the
    // close has removed it: closing in a start's turn keeps the two apart.
    if (_server.isListening()) {
        const StartLock turn(_server.serverName());
        _server.close();
    }
    // Removed while still locked: once let go, it may be the next run's lock already.
    if (_owned)
        _calls.unlink(_path.constData());
    closeFile();
}

std::unique_ptr<InstanceLock> InstanceLock::claim(const QString& folder)
{
    const QDir storeFolder(folder);
    storeFolder.mkpath(u"."_s);
    const QString name = serverName(folder);
    // Held until this start listens or gives up, so that a start that follows it on the store finds its run.
    const StartLock turn(name);

    std::unique_ptr<InstanceLock> lock(new InstanceLock(QFile::encodeName(storeFolder.filePath(LOCK_FILE_NAME))));
    Outcome outcome = lock->take();
    // The lock alone says nothing for sure. Where the folder refused locks or took no file, a run went ahead without
    // one, and it may still be running when the folder takes them again, as once a full disk has been cleared. Only a
    // run that answers is there, so every start calls, also one that has taken the lock; one that finds the lock
    // taken calls a while longer, and then goes ahead without it.
    for (int call = 1;; ++call) {
        if (askToComeForward(name))
            return nullptr;
        if (outcome != Outcome::TakenByAnother || call == CALLS_WHILE_TAKEN)
            break;
        // The store can't be touched before the answer is in, so the start waits here, before the app's loop runs.
        QThread::msleep(PAUSE_BETWEEN_CALLS_MS);
        outcome = lock->take();
    }
    if (outcome == Outcome::TakenByAnother)
        lock->closeFile();
    else
        lock->own();
    lock->listen(name);
    return lock;
}

InstanceLock::Outcome InstanceLock::take()
{
    closeFile();
    if (!openFile())
        return Outcome::Refused;
    // The kernel lets go of this lock when the process ends, however it ends, so it can't outlive its run.
    if (_calls.flock(_descriptor, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Outcome::TakenByAnother : Outcome::Refused;
    // A run that was ending removed the file between its opening and locking here; the lock that counts is on the
    // file that the name gives now, which a new run may hold already.
    return isStillNamed() ? Outcome::Taken : Outcome::TakenByAnother;
}

bool InstanceLock::openFile()
{
    _descriptor = _calls.open(_path.constData(), O_RDWR | O_CREAT | OPEN_FLAGS, OWNER_ONLY);
    _writable = _descriptor >= 0;
    // A lock file that this user can't write, left by another, can still be locked.
    if (!_writable)
        _descriptor = _calls.open(_path.constData(), O_RDONLY | OPEN_FLAGS, 0);
    return _descriptor >= 0;
}

bool InstanceLock::isStillNamed() const
{
    FileStatus opened{};
    FileStatus named{};
    return _calls.fstat(_descriptor, &opened) == 0 && _calls.lstat(_path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

void InstanceLock::closeFile()
{
    if (_descriptor >= 0)
        _calls.close(_descriptor);
    _descriptor = -1;
    _writable = false;
}

void InstanceLock::own()
{
    if (!_writable)
        return;
    _owned = true;
    // For whoever looks at the folder; a full disk that keeps the names out keeps nothing else from working.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                              QCoreApplication::applicationName().toUtf8() + '\n' +
                              QSysInfo::machineHostName().toUtf8() + '\n';
    if (_calls.ftruncate(_descriptor, 0) == 0)
        _calls.pwrite(_descriptor, holder.constData(), static_cast<size_t>(holder.size()), 0);
}

QString InstanceLock::serverName(const QString& folder)
{
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(QDir(folder).absolutePath());
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return u"kelvo-companion-"_s + QString::fromLatin1(digest);
}

bool InstanceLock::listen(const QString& name)
{
    // Only this user's later starts may call.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* call = _server.nextPendingConnection()) {
            call->disconnectFromServer();
            call->deleteLater();
            emit comeForwardRequested();
        }
    });
    // No run answered the call, so a server of that name is a leftover of one that ended without closing it.
    QLocalServer::removeServer(name);
    return _server.listen(name);
}

bool InstanceLock::askToComeForward(const QString& name)
{
    QLocalSocket call;
    call.connectToServer(name);
    if (!call.waitForConnected(CONNECT_TIME_LIMIT_MS))
        return false;
    call.disconnectFromServer();
    return true;
}

}  // namespace kelvo
