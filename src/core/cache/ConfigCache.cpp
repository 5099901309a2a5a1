#include "core/cache/ConfigCache.h"

#include "core/debug/Debug.h"
#include "platform/RunScope.h"

namespace kelvo {
namespace {

const QString RECORD_PROPERTY = u"Object"_s;

}  // namespace

ConfigCache& ConfigCache::getInstance()
{
    return RunScope::instance<ConfigCache>();
}

void ConfigCache::loadCache()
{
    if (readStoredRecord())
        Debug::debug(u"ConfigCache > loadCache complete"_s);
    else
        Debug::error(u"ConfigCache > loadCache error: the store cannot be opened: "_s + _persistence.lastError());
    _cacheLoaded = true;
}

void ConfigCache::saveCache()
{
    if (!_persistence.initialized()) {
        // A store that opens only now holds the marks of earlier runs. This run's changes go on top of them.
        const QJsonObject changes = ConfigCacheObject::toSharedObject(_dictionary);
        readStoredRecord();
        ConfigCacheObject::fromSharedObject(changes);
    }

    if (_persistence.initialized()) {
        _persistence.clear();
        _persistence.setProperty(RECORD_PROPERTY, ConfigCacheObject::toSharedObject(_dictionary));
    }
    if (!_persistence.save()) {
        Debug::debug(u"ConfigCache > saveCache error: the store cannot be written: "_s + _persistence.lastError());
        emit saveFailed(_persistence.lastError());
    }
    emit configCacheSavedEvent();
}

bool ConfigCache::readStoredRecord()
{
    if (!_persistence.load())
        return false;
    ConfigCacheObject::fromSharedObject(_persistence.getProperty(RECORD_PROPERTY).toObject());
    return true;
}

QString ConfigCache::getValue(const QString& key, const QString& defaultValue) const
{
    return _dictionary.getProperty(key).toString(defaultValue);
}

double ConfigCache::getValue(const QString& key, double defaultValue) const
{
    return _dictionary.getProperty(key).toDouble(defaultValue);
}

void ConfigCache::setValue(const QString& key, const QJsonValue& value)
{
    if (value.isNull())
        raiseInfo(u"ConfigCache > setValue: %1 is null"_s.arg(key));
    _dictionary.setProperty(key, value);
    saveCache();
}

}  // namespace kelvo
