#pragma once

#include <QJsonObject>
#include <QJsonValue>

namespace kelvo {

/// The dictionary behind the settings store: texts, Booleans and numbers by key. A null value hides its key.
class ConfigCacheObject
{
public:
    static ConfigCacheObject& getInstance();

    /// Copies every member of the record into the run's dictionary, over what is there.
    static ConfigCacheObject& fromSharedObject(const QJsonObject& record);
    static QJsonObject toSharedObject(const ConfigCacheObject& dictionary) { return dictionary.props; }

    void setProperty(const QString& key, const QJsonValue& value) { props.insert(key, value); }
    QJsonValue getProperty(const QString& key) const { return props.value(key); }
    bool hasProperty(const QString& key) const;

    QJsonObject props;
};

}  // namespace kelvo
