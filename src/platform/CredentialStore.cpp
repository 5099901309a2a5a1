/*
 * Keeps entries in a map and hands changes to `persist`, which does nothing here.
 */
#include "platform/CredentialStore.h"

#include "platform/RunScope.h"

namespace kelvo {

CredentialStore& CredentialStore::getInstance()
{
    return RunScope::instance<CredentialStore>();
}

void CredentialStore::load(const QStringList& /*keys*/, QObject* /*context*/, const std::function<void()>& done)
{
    done();
}

std::optional<QString> CredentialStore::value(const QString& key) const
{
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? std::nullopt : entry->second;
}

void CredentialStore::setValue(const QString& key, const std::optional<QString>& value)
{
    // `value` gives none for an unknown key too, so without `isKnown` removing an entry not yet
    // loaded would never reach `persist`.
    if (isKnown(key) && this->value(key) == value)
        return;
    // A removed key stays as none, which keeps `restore` from reviving it.
    _entries.insert_or_assign(key, value);
    persist(key, value);
}

void CredentialStore::persist(const QString& /*key*/, const std::optional<QString>& /*value*/) {}

}  // namespace kelvo
