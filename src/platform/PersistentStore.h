#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kelvo {

/// One named record that outlasts the run: a JSON file in the per-user data folder that only its owner can read.
class PersistentStore
{
public:
    /// Reads the store. A file that can't be read is set aside under another name, and the store starts empty.
    /// Gives none while the folder is out of reach or such a file can't be moved: it must not be overwritten.
    /// `whyNot` then receives the platform's reason.
    static std::optional<PersistentStore> open(const QString& name, QString* whyNot = nullptr);

    /// Replaces the file in one step: after a crash it holds either the old record or the new. When that fails,
    /// `whyNot` receives the platform's reason.
    bool flush(QString* whyNot = nullptr) const;

    QJsonObject data;

private:
    explicit PersistentStore(QString path) : _path(std::move(path)) {}

    QString _path;
};

}  // namespace kelvo
