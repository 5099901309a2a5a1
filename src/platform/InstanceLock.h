#pragma once

#include "platform/LockFileCalls.h"

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

namespace kelvo {

/// Keeps a second run of the app away from the store of the first, which it would overwrite with its own, older view.
/// One run holds the lock of a store folder, and so of a user, since each user has a folder of their own. Every run
/// listens for later starts on that folder, which ask it to come forward and end; with or without the lock, since some
/// folders refuse locks or take no lock file at all. Starts on one folder take turns, from their call to their
/// listening, so that starts at the same moment leave one run there too.
class InstanceLock : public QObject
{
    Q_OBJECT

public:
    /// This run's claim on the store folder, or none when a run on it answered the call and was asked to come forward.
    /// A start that no run answers goes ahead: with the folder's lock where it could take it, without one otherwise.
    static std::unique_ptr<InstanceLock> claim(const QString& folder);

    ~InstanceLock() override;
    Q_DISABLE_COPY_MOVE(InstanceLock)

signals:
    /// A later start on the same folder wants this run's window in front.
    void comeForwardRequested();

private:
    enum class Outcome {
        Taken,
        TakenByAnother,
        /// The file system refuses locks, or no lock file could be opened.
        Refused,
    };

    explicit InstanceLock(QByteArray path);

    Outcome take();
    bool openFile();
    bool isStillNamed() const;
    void closeFile();
    /// Makes this run the file's owner, who names itself in it and removes it at the end.
    void own();

    /// Each store folder has a server name of its own.
    static QString serverName(const QString& folder);
    bool listen(const QString& name);
    static bool askToComeForward(const QString& name);

    LockFileCalls& _calls;
    QByteArray _path;
    int _descriptor = -1;
    bool _writable = false;
    bool _owned = false;
    QLocalServer _server;
};

}  // namespace kelvo
