#include "platform/AtomicFile.h"

#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kelvo {

AtomicFile::AtomicFile(const QString& path) : _file(path)
{
    // QSaveFile overlooks a failure while it flushes its buffer.
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        _error = _file.errorString();
}

void AtomicFile::restrictToOwner()
{
    if (!_error && !_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        _error = _file.errorString();
}

void AtomicFile::write(ByteSpan bytes)
{
    // A full disk first shows as a short write; only the next attempt tells the reason.
    while (!_error && !bytes.empty()) {
        const qint64 written = _file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        if (written > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else
            _error = _file.errorString();
    }
}

bool AtomicFile::commit()
{
#ifdef Q_OS_UNIX
    // Some file systems report a failed write only now, and QSaveFile ignores the result of its own sync.
    // EINVAL comes from one that can't sync at all.
    if (!_error && ::fsync(_file.handle()) != 0 && errno != EINVAL)
        _error = QString::fromStdString(std::generic_category().message(errno));
#endif
    if (!_error && !_file.commit())
        _error = _file.errorString();
    return !_error;
}

}  // namespace kelvo
