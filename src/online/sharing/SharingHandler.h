#pragma once

#include "online/sharing/ActivitySharing.h"
#include "online/sharing/SharingEvent.h"
#include "platform/Scheduler.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

namespace kelvo {

/// The queue that sends logs to the sharing services, one upload at a time: `prepareUpload`, any number of `add…`
/// calls, `doSharing`. It neither logs in nor retries.
class SharingHandler : public QObject
{
    Q_OBJECT

public:
    using Uploads = QList<std::shared_ptr<ActivitySharing>>;

    static SharingHandler& getInstance();

    /// Begins a new run with an empty queue and no errors. An upload of the last run that is still in flight goes on
    /// and is announced, but neither counts for the new run nor starts it.
    void prepareUpload();

    void addStravaActivity(std::shared_ptr<Activity> activity);
    void addTrainingPeaksActivity(std::shared_ptr<Activity> activity);
    void addFacebookActivity(std::shared_ptr<Activity> activity);
    void addActivitySharing(std::shared_ptr<Activity> activity, const QString& fileExtension, CustomOAuth& account);

    /// Works through the queue until `multiSharingFinished`, which may come before this returns. A message that is not
    /// empty becomes the post text of the first upload.
    void doSharing(const QString& message = {});

    /// The uploads that have not started yet.
    const Uploads& uploadQueue() const { return _uploadQueue; }
    /// The failed uploads of the run, each once. Their accounts give the texts: `getErrorMessage(errorStatus)`.
    const Uploads& uploadErrors() const { return _uploadErrors; }
    const std::shared_ptr<ActivitySharing>& currentActivitySharing() const { return _current; }
    bool sharingStarted() const { return _sharingStarted; }

    int totalActivitiesToShare = 0;
    int totalActivitiesShared = 0;
    /// Gets the run's progress in percent after each completed upload. Clear it before what it refers to goes.
    std::function<void(double)> sharingProgressCallback;

signals:
    /// The service has the log, whose marks are set.
    void sharingCompleteEvent(const kelvo::SharingEvent& event);
    /// The upload failed. Also comes before the completion of a log that Strava takes although it knows it already.
    void sharingErrorEvent(const kelvo::SharingEvent& event);
    /// The queue is empty and the temporary files are gone.
    void multiSharingFinished();

private:
    void onStatus(const SharingEvent& event);
    void onComplete(const SharingEvent& event);
    void onError(const SharingEvent& event);
    bool recordAnswer(const SharingEvent& event);
    void continueRun();

    Uploads _uploadQueue;
    Uploads _uploadErrors;
    std::shared_ptr<ActivitySharing> _current;
    bool _sharingStarted = false;
    bool _inFlight = false;
    bool _currentBelongsToRun = false;
    Timer _nextUpload;
};

}  // namespace kelvo
