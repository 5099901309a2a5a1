#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace kelvo {

/// The protected store for tokens. This class keeps them in memory for the run; `KeychainCredentialStore` adds the
/// system keyring. A keyring answers late, so entries of earlier runs can be read only after `load`.
class CredentialStore : public QObject
{
public:
    /// The store that was provided to the run, or else one that lives in memory.
    static CredentialStore& getInstance();

    /// Calls `done`, possibly at once, when `value` knows the entries. Doesn't call it when `context` is gone.
    virtual void load(const QStringList& keys, QObject* context, const std::function<void()>& done);

    std::optional<QString> value(const QString& key) const;

    /// None removes the entry.
    void setValue(const QString& key, const std::optional<QString>& value);

protected:
    /// Called when an entry changes.
    virtual void persist(const QString& key, const std::optional<QString>& value);

    bool isKnown(const QString& key) const { return _entries.contains(key); }

    /// Takes an entry that was read from the keyring, unless a newer value has been set meanwhile.
    void restore(const QString& key, const std::optional<QString>& value) { _entries.try_emplace(key, value); }

private:
    std::map<QString, std::optional<QString>> _entries;
};

}  // namespace kelvo
