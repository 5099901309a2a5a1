#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace kelvo {

/// Keeps a second run of the app away from the store of the first, which it would overwrite with its own, older view.
/// One run holds the lock of a store folder, and so of a user, since each user has a folder of their own. It listens
/// for later starts on that folder, which ask it to come forward and end.
class InstanceLock : public QObject
{
    Q_OBJECT

public:
    /// The lock of this store folder, or none while another run holds it; that run has then been asked to come
    /// forward. A folder that can't take a lock file can't take the store either: the run goes ahead without one.
    static std::unique_ptr<InstanceLock> claim(const QString& folder);

signals:
    /// A later start on the same folder wants this run's window in front.
    void comeForwardRequested();

private:
    explicit InstanceLock(const QString& lockPath);

    /// Each store folder has a server name of its own.
    static QString serverName(const QString& folder);
    bool listen(const QString& name);
    static bool askToComeForward(const QString& name);

    QLockFile _lock;
    QLocalServer _server;
};

}  // namespace kelvo
