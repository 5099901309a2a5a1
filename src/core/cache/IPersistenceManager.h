#pragma once

#include <QJsonValue>
#include <QString>

namespace kelvo {

/// A store of named properties that outlasts the run. All operations but `save` open it first when it is not open.
class IPersistenceManager
{
public:
    virtual ~IPersistenceManager() = default;

    /// Whether the store is open; a store that failed to open is tried again.
    virtual bool load() = 0;
    /// Undefined when the property is missing or the store can't be opened.
    virtual QJsonValue getProperty(const QString& name) = 0;
    virtual void setProperty(const QString& name, const QJsonValue& value) = 0;
    virtual void clear() = 0;
    /// False when the write fails or the store is not open.
    virtual bool save() = 0;
};

}  // namespace kelvo
