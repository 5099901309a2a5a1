#include "platform/KeychainCredentialStore.h"

#include "platform/Text.h"

#include <QDebug>
#include <qt6keychain/keychain.h>

#include <chrono>

namespace kelvo {

namespace {

const QString SERVICE = u"Kelvo Companion"_s;

/// A locked keyring asks for its password, and the user may never answer.
constexpr std::chrono::seconds LOAD_TIMEOUT{15};

}  // namespace

void KeychainCredentialStore::load(const QStringList& keys, QObject* context, const std::function<void()>& done)
{
    QStringList missing = keys;
    missing.removeIf([this](const QString& key) { return isKnown(key); });
    if (missing.isEmpty()) {
        done();
        return;
    }
    _pendingLoads.push_back(
        {.missingKeys = missing,
         .context = context,
         .done = done,
         .deadline = scheduler().after(LOAD_TIMEOUT, [this, missing] { stopWaitingFor(missing); })});
    for (const QString& key : std::as_const(missing))
        read(key);
}

void KeychainCredentialStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(SERVICE);
    connect(job, &QKeychain::Job::finished, this, [this, job, key] {
        restore(key, job->error() == QKeychain::NoError ? std::optional(job->textData()) : std::nullopt);
        stopWaitingFor({key});
    });
    start(job, key);
}

void KeychainCredentialStore::persist(const QString& key, const std::optional<QString>& value)
{
    if (!value) {
        start(new QKeychain::DeletePasswordJob(SERVICE), key);
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(SERVICE);
    job->setTextData(*value);
    connect(job, &QKeychain::Job::finished, this, [job] {
        if (job->error() != QKeychain::NoError)
            qWarning().noquote() << "No keyring took the login, so it ends with this run:" << job->errorString();
    });
    start(job, key);
}

/// Jobs run in the order of starting and delete themselves. They have no parent because the keyring's library calls
/// back into a running job whether it still exists or not.
void KeychainCredentialStore::start(QKeychain::Job* job, const QString& key)
{
    job->setKey(key);
    job->setInsecureFallback(false);
    ++_runningJobs;
    connect(job, &QKeychain::Job::finished, this, [this] { --_runningJobs; });
    job->start();
}

void KeychainCredentialStore::stopWaitingFor(const QStringList& keys)
{
    std::list<PendingLoad> finished;
    for (auto next = _pendingLoads.begin(); next != _pendingLoads.end();) {
        const auto pending = next++;
        pending->missingKeys.removeIf([&keys](const QString& key) { return keys.contains(key); });
        if (pending->missingKeys.isEmpty())
            finished.splice(finished.end(), _pendingLoads, pending);
    }
    for (const PendingLoad& pending : finished) {
        if (pending.context)
            pending.done();
    }
}

}  // namespace kelvo
