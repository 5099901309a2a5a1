#pragma once

#include "file/FileResult.h"
#include "platform/Bytes.h"

#include <QString>

namespace kelvo {

/// Compresses a file or a buffer into a gzip file, replacing one of the same name.
class GZIPEncoder
{
public:
    /// The member bears the modification time of the file `src`. When `output` is a folder, it goes there under the
    /// name of `src` with ".gz" appended.
    static FileResult compressToFile(const QString& src, const QString& output);

    /// The member bears the current time. When `output` is a folder, it goes there as "output.gz".
    static FileResult compressToFile(ByteSpan src, const QString& output);
};

}  // namespace kelvo
