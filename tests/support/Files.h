#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

namespace kelvo {

/// The file's content; the test fails when it can't be read.
QByteArray readFile(const QString& path);

/// Makes the file and the folders above it.
void writeFile(const QString& path, const QByteArray& content);

/// The names in a folder, hidden ones too, in order.
QStringList namesIn(const QString& folder);

/// Makes a folder refuse writes while it lives, also when the tests run as root.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

private:
    QString _path;
};

/// While it lives, no file of this process can grow beyond `bytesLeft`.
class FullDisk
{
public:
    explicit FullDisk(std::size_t bytesLeft);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit _limit{};
    void (*_signalHandler)(int);
};

}  // namespace kelvo
