#include "platform/PersistentStore.h"

#include "platform/AtomicFile.h"
#include "platform/Bytes.h"
#include "platform/PlatformFacts.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace kelvo {
namespace {

std::optional<QJsonObject> readRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool setAside(const QString& path)
{
    for (int number = 1;; ++number) {
        const QString aside = path + u".unreadable-"_s + QString::number(number);
        if (!QFileInfo::exists(aside))
            return QDir().rename(path, aside);
    }
}

}  // namespace

std::optional<PersistentStore> PersistentStore::open(const QString& name)
{
    const QDir folder(platformFacts().dataFolder);
    // In a folder that can't be entered, an existing file would pass for a missing one.
    if (!folder.mkpath(u"."_s) || !QFileInfo(folder.path()).isExecutable())
        return std::nullopt;

    PersistentStore store(folder.filePath(name + u".json"_s));
    if (!QFileInfo::exists(store._path))
        return store;
    if (auto record = readRecord(store._path))
        store.data = std::move(*record);
    else if (!setAside(store._path))
        return std::nullopt;
    return store;
}

bool PersistentStore::flush() const
{
    const QByteArray json = QJsonDocument(data).toJson();
    AtomicFile file(_path);
    file.restrictToOwner();
    file.write(asByteSpan(json));
    return file.commit();
}

}  // namespace kelvo
