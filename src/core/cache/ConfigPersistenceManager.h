#pragma once

#include "core/cache/IPersistenceManager.h"
#include "platform/PersistentStore.h"
#include "platform/Text.h"

#include <optional>

namespace kelvo {

/// The properties of the platform's persistent store "ConfigAppCache".
class ConfigPersistenceManager final : public IPersistenceManager
{
public:
    static inline const QString SHARED_OBJECT_NAME = u"ConfigAppCache"_s;

    bool initialized() const { return _store.has_value(); }

    bool load() override;
    QJsonValue getProperty(const QString& name) override;
    void setProperty(const QString& name, const QJsonValue& value) override;
    void clear() override;
    bool save() override;

    /// The platform's reason why the store could not be opened or written the last time.
    const QString& lastError() const { return _lastError; }

private:
    std::optional<PersistentStore> _store;
    QString _lastError;
};

}  // namespace kelvo
