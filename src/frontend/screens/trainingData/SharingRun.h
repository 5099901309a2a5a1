#pragma once

#include "frontend/shell/base/CustomScreen.h"
#include "model/device/activity/Activity.h"
#include "online/sharing/SharingHandler.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace kelvo {

struct SharingEvent;

/// Sees the sharing queue through to its end: it marks what the services accept, and shows what failed. It outlives
/// the sharing screen, which goes with the unit while the uploads go on.
class SharingRun : public QObject
{
    Q_OBJECT

public:
    static SharingRun& getInstance();

    bool isRunning() const { return _running; }

    /// Runs the prepared queue, which may be empty. `failures` are shown ahead of those of the uploads.
    void start(CustomScreen& screen, QStringList failures);

signals:
    /// A service has accepted the log, which has its mark by now.
    void logShared(const kelvo::Activity& log);
    /// Failures, if there were any, are on their way to the error screen.
    void finished(bool succeeded);

private:
    /// Names the log and the service of each failure.
    static QStringList failedUploadTexts(const SharingHandler::Uploads& failed);

    void onSharingComplete(const SharingEvent& event);
    void onMultiSharingFinished();

    QPointer<CustomScreen> _screen;
    QStringList _failures;
    bool _running = false;
};

}  // namespace kelvo
