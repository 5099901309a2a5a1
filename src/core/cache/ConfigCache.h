#pragma once

#include "core/cache/ConfigCacheObject.h"
#include "core/cache/ConfigPersistenceManager.h"
#include "core/logging/ErrorSource.h"

#include <QJsonValue>

#include <concepts>

namespace kelvo {

/// The settings store: the user's choices, the marks of saved and shared logs and the service settings. Reads come from
/// memory; every change saves the whole store at once. A failure to load is only traced; one to save is announced too,
/// for what isn't saved is lost at the end of the run.
class ConfigCache : public ErrorSource
{
    Q_OBJECT

public:
    static ConfigCache& getInstance();

    void loadCache();
    void saveCache();
    bool cacheLoaded() const { return _cacheLoaded; }

    /// The stored value, or the default when the key is absent or holds another type.
    QString getValue(const QString& key, const QString& defaultValue) const;
    double getValue(const QString& key, double defaultValue) const;
    bool getValue(const QString& key, std::same_as<bool> auto defaultValue) const
    {
        return _dictionary.getProperty(key).toBool(defaultValue);
    }

    /// Takes a text, a Boolean or a number. A null value makes the key read as absent.
    void setValue(const QString& key, const QJsonValue& value);

signals:
    /// A save was attempted, with or without success.
    void configCacheSavedEvent();
    /// A save failed, for the platform's reason given. The change stays in memory until a later save succeeds.
    void saveFailed(const QString& reason);

private:
    bool readStoredRecord();

    ConfigCacheObject& _dictionary = ConfigCacheObject::getInstance();
    ConfigPersistenceManager _persistence;
    bool _cacheLoaded = false;
};

}  // namespace kelvo
