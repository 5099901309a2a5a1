/*
 * Keeps the run's JSON values by key and merges stored records into them.
 */
#include "core/cache/ConfigCacheObject.h"

#include "platform/RunScope.h"

namespace kelvo {

ConfigCacheObject& ConfigCacheObject::getInstance()
{
    return RunScope::instance<ConfigCacheObject>();
}

ConfigCacheObject& ConfigCacheObject::fromSharedObject(const QJsonObject& record)
{
    ConfigCacheObject& dictionary = getInstance();
    // Keys that the record lacks keep their values, since nothing is cleared first.
    for (auto member = record.begin(); member != record.end(); ++member)
        dictionary.setProperty(member.key(), member.value());
    return dictionary;
}

bool ConfigCacheObject::hasProperty(const QString& key) const
{
    // A missing key reads as undefined.
    const QJsonValue value = getProperty(key);
    return !value.isNull() && !value.isUndefined();
}

}  // namespace kelvo
