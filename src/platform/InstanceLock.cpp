#include "platform/InstanceLock.h"

#include "platform/Text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace kelvo {
namespace {

const QString LOCK_FILE_NAME = u"kelvo-companion.lock"_s;
/// Long enough for a running app to take the call, short enough that a start that hangs isn't noticed.
constexpr int CONNECT_TIME_LIMIT_MS = 2000;

}  // namespace

InstanceLock::InstanceLock(const QString& lockPath) : _lock(lockPath)
{
    // The app runs for days. A lock is stale only when the process that it names has gone, not by its age, which
    // would count where the system's own file locks don't hold, as on some network folders.
    _lock.setStaleLockTime(0);
}

std::unique_ptr<InstanceLock> InstanceLock::claim(const QString& folder)
{
    const QDir storeFolder(folder);
    storeFolder.mkpath(u"."_s);
    const QString name = serverName(folder);

    std::unique_ptr<InstanceLock> lock(new InstanceLock(storeFolder.filePath(LOCK_FILE_NAME)));
    if (!lock->_lock.tryLock()) {
        if (lock->_lock.error() != QLockFile::LockFailedError)
            return lock;
        if (askToComeForward(name))
            return nullptr;
        // No run on this machine answers: the lock was left by one that ended without letting go of it.
        if (!lock->_lock.removeStaleLockFile() || !lock->_lock.tryLock())
            return nullptr;
    }
    lock->listen(name);
    return lock;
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
    // Whoever held the lock before has gone, so a server of that name is a leftover of a crash.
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
