#pragma once

#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// The kinds of file that a log is saved as, and names for such files that are not taken yet.
class FileExtension
{
public:
    static inline const QString FIT_FILE = u"fit"_s;
    static inline const QString TCX_FILE = u"tcx"_s;

    /// The first free one of `basePath` + `extension`, `basePath` + "_1" + `extension`, and so on. The extension
    /// includes its dot. Nothing is created.
    static QString calculateFreeFilePath(const QString& basePath, const QString& extension);

    /// A name made of the local time and a random number. The extension is given without its dot.
    static QString createFileName(const QString& extension);

    /// A random whole number; both bounds are included.
    static int createRandomNumber(int lowest, int highest);
};

}  // namespace kelvo
