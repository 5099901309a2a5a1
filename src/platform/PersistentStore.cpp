#include "platform/PersistentStore.h"

#include "platform/AtomicFile.h"
#include "platform/Bytes.h"
#include "platform/Folders.h"
#include "platform/PlatformFacts.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>
#include <system_error>

namespace kelvo {
namespace {

bool failed(QString* whyNot, const QString& reason)
{
    if (whyNot)
        *whyNot = reason;
    return false;
}

QString systemReason(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

std::optional<QJsonObject> readRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool setAside(const QString& path, QString* whyNot)
{
    for (int number = 1;; ++number) {
        const QString aside = path + u".unreadable-"_s + QString::number(number);
        if (QFileInfo::exists(aside))
            continue;
        QFile file(path);
        if (file.rename(aside))
            return true;
        return failed(whyNot, file.errorString());
    }
}

/// The folder of the store, made if need be. It must be a folder that can be entered, else an existing file would
/// pass for a missing one.
bool enter(const QDir& folder, QString* whyNot)
{
    if (const auto problem = makeFolder(folder.path()))
        return failed(whyNot, *problem);
    if (!QFileInfo(folder.path()).isExecutable())
        return failed(whyNot, systemReason(EACCES));
    return true;
}

}  // namespace

std::optional<PersistentStore> PersistentStore::open(const QString& name, QString* whyNot)
{
    const QDir folder(platformFacts().dataFolder);
    if (!enter(folder, whyNot))
        return std::nullopt;

    PersistentStore store(folder.filePath(name + u".json"_s));
    if (!QFileInfo::exists(store._path))
        return store;
    if (auto record = readRecord(store._path))
        store.data = std::move(*record);
    else if (!setAside(store._path, whyNot))
        return std::nullopt;
    return store;
}

bool PersistentStore::flush(QString* whyNot) const
{
    const QByteArray json = QJsonDocument(data).toJson();
    AtomicFile file(_path);
    file.restrictToOwner();
    file.write(asByteSpan(json));
    return file.commit() || failed(whyNot, file.error().value_or(QString()));
}

}  // namespace kelvo
