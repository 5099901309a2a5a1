/*
 * Wraps the contents of a file or a buffer in a gzip member and writes it through an `AtomicFile`.
 * Both overloads check their arguments, settle the member's time and the name to use inside a
 * folder, and leave the rest to `writeMember`. Failures come back in the `FileResult`.
 */
#include "file/gzip/GZIPEncoder.h"

#include "file/gzip/GZIPBytesEncoder.h"
#include "platform/AtomicFile.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace kelvo {
namespace {

const QString MISSING_ARGUMENT = u"src and output can't be null."_s;

FileResult writeMember(ByteSpan content, const QDateTime& time, const QString& output, const QString& nameInFolder)
{
    AtomicFile file(QFileInfo(output).isDir() ? QDir(output).filePath(nameInFolder) : output);
    try {
        // The member is complete in memory before the first write, so a compressor failure writes
        // nothing.
        file.write(GZIPBytesEncoder::compressToByteArray(content, time));
    } catch (const std::exception& error) {
        return {QString::fromUtf8(error.what())};
    }
    return file.commit() ? FileResult() : FileResult{file.error()};
}

}  // namespace

FileResult GZIPEncoder::compressToFile(const QString& src, const QString& output)
{
    if (src.isEmpty() || output.isEmpty())
        return {MISSING_ARGUMENT};
    const QFileInfo source(src);
    if (!source.isFile())
        return {u"If src is a File instance, it must specify the location of an existing file (not a directory)."_s};

    QFile file(src);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The error state tells a failed open or read from a file that is merely empty, which is
    // compressed like any other.
    if (file.error() != QFileDevice::NoError)
        return {file.errorString()};
    return writeMember(asByteSpan(content), source.lastModified(), output, source.fileName() + u".gz"_s);
}

FileResult GZIPEncoder::compressToFile(ByteSpan src, const QString& output)
{
    if (output.isEmpty())
        return {MISSING_ARGUMENT};
    return writeMember(src, scheduler().now(), output, u"output.gz"_s);
}

}  // namespace kelvo
