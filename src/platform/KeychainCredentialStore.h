#pragma once

#include "platform/CredentialStore.h"
#include "platform/Scheduler.h"

#include <QPointer>

#include <list>

namespace QKeychain {
class Job;
}

namespace kelvo {

/// Keeps the tokens in the system keyring. Where there is none they last for the run only: no file ever holds them.
class KeychainCredentialStore : public CredentialStore
{
public:
    void load(const QStringList& keys, QObject* context, const std::function<void()>& done) override;

    /// Whether the keyring has answered everything that it was asked.
    bool isIdle() const { return _runningJobs == 0; }

protected:
    void persist(const QString& key, const std::optional<QString>& value) override;

private:
    struct PendingLoad
    {
        QStringList missingKeys;
        QPointer<QObject> context;
        std::function<void()> done;
        Timer deadline;
    };

    void read(const QString& key);
    void start(QKeychain::Job* job, const QString& key);
    void stopWaitingFor(const QStringList& keys);

    std::list<PendingLoad> _pendingLoads;
    int _runningJobs = 0;
};

}  // namespace kelvo
