/*
 * Opens the store on first need: reads and changes go through `load`, while `save` only flushes a
 * store that is already open.
 */
#include "core/cache/ConfigPersistenceManager.h"

namespace kelvo {

bool ConfigPersistenceManager::load()
{
    if (!initialized())
        _store = PersistentStore::open(SHARED_OBJECT_NAME, &_lastError);
    return initialized();
}

QJsonValue ConfigPersistenceManager::getProperty(const QString& name)
{
    return load() ? _store->data.value(name) : QJsonValue(QJsonValue::Undefined);
}

void ConfigPersistenceManager::setProperty(const QString& name, const QJsonValue& value)
{
    if (load())
        _store->data.insert(name, value);
}

void ConfigPersistenceManager::clear()
{
    if (load())
        _store->data = {};
}

bool ConfigPersistenceManager::save()
{
    // A closed store has taken no changes, so this reports false and leaves `_lastError` alone.
    return initialized() && _store->flush(&_lastError);
}

}  // namespace kelvo
