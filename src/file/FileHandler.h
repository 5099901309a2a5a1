#pragma once

#include "file/FileResult.h"

#include <QByteArray>
#include <QString>

namespace kelvo {

class Activity;

/// Saves a training log as a file, replacing one of the same name. A file appears under its name only once it is
/// whole and on disk, so a log whose result is true may be deleted from the device.
class FileHandler
{
public:
    static FileResult saveTCX(const QString& file, const Activity& log);

    /// A failure is also announced through the error collector, whose listeners may reset the device session before
    /// this returns: keep the log alive until then.
    static FileResult saveFIT(const QString& file, const Activity& log);

    /// The whole text of the TCX file, in UTF-8. Throws `std::invalid_argument` for a log without a start date.
    static QByteArray generateTCX(const Activity& log);

    /// Runs one FIT export with an encoder of its own, and traces a failure to open or write the file as the TCX side
    /// does.
    static FileResult generateFit(const Activity& log, const QString& file);
};

}  // namespace kelvo
