/*
 * Runs a queue of uploads one after another and records on each log that a service has taken it.
 * `doSharing` starts the first upload, whose signals lead to `onComplete` or `onError`; both end
 * in `continueRun`, which calls `doSharing` again until the queue is empty. `_inFlight` keeps a
 * second upload from starting, while `_sharingStarted` says whether the run goes on after the
 * current one. The temporary folder is deleted only when no upload is in flight.
 */
#include "online/sharing/SharingHandler.h"

#include "core/debug/Debug.h"
#include "file/FileExtension.h"
#include "model/device/activity/Activity.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "online/sharing/SharingFolder.h"
#include "online/sharing/UploadAnswer.h"
#include "platform/RunScope.h"

namespace kelvo {
namespace {

constexpr std::chrono::milliseconds PAUSE_AFTER_UPLOAD = 500ms;

// The member pointers let one function set the flag and id of whichever service took the log.
void markShared(Activity& log, bool Activity::*flag, QString Activity::*idField, const QString& id)
{
    log.shared = true;
    log.*flag = true;
    log.*idField = id;
    log.modificationDate = scheduler().now().toMSecsSinceEpoch();
}

}  // namespace

SharingHandler& SharingHandler::getInstance()
{
    return RunScope::instance<SharingHandler>();
}

void SharingHandler::prepareUpload()
{
    _uploadQueue.clear();
    _uploadErrors.clear();
    _sharingStarted = false;
    _currentBelongsToRun = false;
    _nextUpload.cancel();
    // An upload in flight may still need its file. `continueRun` deletes the folder once that
    // upload has ended, unless a new run has been started by then.
    if (!_inFlight)
        SharingFolder::remove();
}

void SharingHandler::addStravaActivity(std::shared_ptr<Activity> activity)
{
    addActivitySharing(std::move(activity), FileExtension::FIT_FILE, StravaOAuth::getInstance());
}

void SharingHandler::addTrainingPeaksActivity(std::shared_ptr<Activity> activity)
{
    addActivitySharing(std::move(activity), FileExtension::TCX_FILE, TrainingPeaksOAuth::getInstance());
}

void SharingHandler::addFacebookActivity(std::shared_ptr<Activity> activity)
{
    addActivitySharing(std::move(activity), {}, FacebookOAuth::getInstance());
}

void SharingHandler::addActivitySharing(std::shared_ptr<Activity> activity, const QString& fileExtension,
                                        CustomOAuth& account)
{
    _uploadQueue.append(std::make_shared<ActivitySharing>(std::move(activity), fileExtension, account));
    // The total is the length of the queue after each addition, and the count of finished uploads
    // starts over with it.
    totalActivitiesToShare = static_cast<int>(_uploadQueue.size());
    totalActivitiesShared = 0;
    Debug::debug(u"activities to share: "_s + QString::number(totalActivitiesToShare));
}

void SharingHandler::doSharing(const QString& message)
{
    _nextUpload.cancel();
    // An upload left over from an earlier run counts as a start too: the new queue then waits, and
    // `continueRun` takes it up when that upload ends.
    _sharingStarted = _inFlight || !_uploadQueue.isEmpty();
    if (!_sharingStarted) {
        SharingFolder::remove();
        emit multiSharingFinished();
        return;
    }
    // `continueRun` passes no message, so later uploads keep their own text.
    if (!message.isEmpty() && !_uploadQueue.isEmpty())
        _uploadQueue.first()->customShareMessage = message;
    if (_inFlight)
        return;

    // A local owner, because an upload that fails at once is replaced before it returns.
    const auto upload = _uploadQueue.takeFirst();
    _current = upload;
    // These must be set before `upload()`, which may fail before it returns and so run `onError`,
    // which reads and resets them.
    _inFlight = true;
    _currentBelongsToRun = true;
    connect(upload.get(), &ActivitySharing::sharingHTTPResponseStatusEvent, this, &SharingHandler::onStatus);
    connect(upload.get(), &ActivitySharing::sharingCompleteEvent, this, &SharingHandler::onComplete);
    connect(upload.get(), &ActivitySharing::sharingErrorEvent, this, &SharingHandler::onError);
    connect(upload.get(), &ActivitySharing::sharingProgressEvent, this, [](const SharingEvent& event) {
        Debug::debug(
            u"sharing progress: %1 of %2"_s.arg(event.eventTarget.bytesSent).arg(event.eventTarget.bytesTotal));
    });
    upload->upload();
}

void SharingHandler::onStatus(const SharingEvent& event)
{
    // This signal comes before the outcome, so `onComplete` can tell a wrong status from an
    // accepted upload.
    if (const int status = event.eventTarget.response.status;
        status != _current->oauthInstance->getCompleteHTTPStatus())
        _current->errorStatus = status;
}

void SharingHandler::onComplete(const SharingEvent& event)
{
    // The status is checked first, so that an answer with a wrong status never marks the log.
    if (_current->errorStatus != 0 || !recordAnswer(event)) {
        onError(event);
        return;
    }
    if (_currentBelongsToRun) {
        ++totalActivitiesShared;
        // The copy stays valid if the callback replaces or clears the member while it runs. One of
        // four uploads done gives 25.
        if (const auto callback = sharingProgressCallback; callback && totalActivitiesToShare > 0)
            callback(100.0 * totalActivitiesShared / totalActivitiesToShare);
    }
    // `_inFlight` is still set here, so a listener that calls `doSharing` can't start the next
    // upload inside the signal.
    emit sharingCompleteEvent(event);
    _inFlight = false;
    _nextUpload = scheduler().after(PAUSE_AFTER_UPLOAD, [this] { continueRun(); });
}

void SharingHandler::onError(const SharingEvent& event)
{
    // A leftover upload of an earlier run is announced below but not listed among the errors of
    // this one.
    if (_currentBelongsToRun)
        _uploadErrors.append(_current);
    emit sharingErrorEvent(event);
    _inFlight = false;
    continueRun();
}

void SharingHandler::continueRun()
{
    if (_sharingStarted)
        doSharing();
    else
        SharingFolder::remove();
}

/// Marks the log if the answer says that the service has it.
bool SharingHandler::recordAnswer(const SharingEvent& event)
{
    Activity& log = *event.activity;
    const QByteArray& body = event.eventTarget.response.body;
    if (qobject_cast<TrainingPeaksOAuth*>(_current->oauthInstance)) {
        const UploadAnswer answer = UploadAnswer::fromWorkoutXml(body);
        if (!answer.hasError)
            markShared(log, &Activity::sharedToTrainingPeaks, &Activity::sharedToTrainingPeaksId, answer.id);
        // An answer without an id is still a success here, and the log then gets an empty id.
        return !answer.hasError;
    }

    const UploadAnswer answer = UploadAnswer::fromJson(body);
    if (qobject_cast<FacebookOAuth*>(_current->oauthInstance)) {
        if (answer.isAccepted())
            markShared(log, &Activity::sharedToFacebook, &Activity::sharedToFacebookId, answer.id);
        return answer.isAccepted();
    }

    // A duplicate counts as taken although it comes with an error, but only if the answer also
    // names an id.
    if (answer.id.isEmpty() || (answer.hasError && !answer.isDuplicate))
        return false;
    markShared(log, &Activity::sharedToStrava, &Activity::sharedToStravaId, answer.id);
    if (answer.isDuplicate) {
        // Set after `onComplete` has checked the status, so the upload still completes and isn't
        // added to `_uploadErrors`. Listeners get the error event first and the completion event
        // after it.
        _current->errorStatus = StravaOAuth::DUPLICATE_STATUS;
        emit sharingErrorEvent(event);
    }
    return true;
}

}  // namespace kelvo
