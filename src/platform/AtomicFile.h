#pragma once

#include "platform/Bytes.h"

#include <QSaveFile>
#include <QString>

#include <optional>

namespace kelvo {

/// A file that appears under its name only once all of it is on disk. One that is dropped before `commit`, or whose
/// writing failed, leaves nothing behind. Writes are not buffered.
class AtomicFile
{
public:
    explicit AtomicFile(const QString& path);

    /// Keeps other users from reading the file. To be called before the first write.
    void restrictToOwner();
    /// Does nothing after a failure.
    void write(ByteSpan bytes);
    /// False when opening, any write or this last step failed.
    [[nodiscard]] bool commit();

    /// The platform's text for the first failure.
    const std::optional<QString>& error() const { return _error; }

private:
    QSaveFile _file;
    std::optional<QString> _error;
};

}  // namespace kelvo
