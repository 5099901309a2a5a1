#pragma once

#include "core/logging/ErrorSource.h"
#include "file/FileResult.h"

#include <QString>

namespace kelvo {

class Activity;

namespace fit {
class FITFileEncoder;
}

/// Writes a training log as a FIT activity: file id, timer start, the records with each lap after its last record,
/// timer stop, session and activity.
class ActivityFITMapper : public ErrorSource
{
    Q_OBJECT

public:
    ActivityFITMapper();

    /// The one mapper, bound to `log`, which must live until the export is over.
    static ActivityFITMapper& getInstance(const Activity& log);

    static bool isUnitTypeSupported(const QString& /*unitType*/) { return true; }

    /// Writes the bound log and closes the encoder. Every failure is raised as an error event and leaves no file; the
    /// result tells the first.
    FileResult generateFIT(fit::FITFileEncoder& encoder);

private:
    FileResult writeLog(fit::FITFileEncoder& encoder);
    FileResult failLogically();

    const Activity* _log = nullptr;
};

}  // namespace kelvo
