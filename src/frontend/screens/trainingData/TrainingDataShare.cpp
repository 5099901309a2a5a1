/*
 * Puts each decoded log in the upload queue once per ticked service, lets the user write the
 * Facebook comments, and then hands over to the run that uploads. The queue and the run are single
 * instances that outlast a visit, so a new visit waits for a running one to finish before it
 * touches the queue. The run reports back through signals that update the rows and end the visit.
 */
#include "frontend/screens/trainingData/TrainingDataShare.h"

#include "core/language/LanguageManager.h"
#include "frontend/screens/trainingData/SharingRun.h"
#include "frontend/screens/trainingData/TrainingDataItemRenderer.h"
#include "model/device/Unit.h"
#include "online/sharing/SharingHandler.h"
#include "platform/Text.h"

#include <QPointer>

namespace kelvo {

TrainingDataShare::TrainingDataShare()
{
    setTitle(LanguageManager::getString(u"TRAINING_DATA_SHARE.VIEW_TITLE"_s));
    _commentPopUp.completeCallback = [this] { onPrepareSharingComplete(); };
    _commentPopUp.cancelCallback = [this] { returnWithFreshTicks(); };
}

void TrainingDataShare::selectServices(bool trainingPeaks, bool strava, bool facebook)
{
    // A login check that ends during the run ticks its hidden row, but the user hasn't chosen that service.
    if (view() != View::DeviceConnected)
        return;
    _services = {.trainingPeaks = trainingPeaks, .strava = strava, .facebook = facebook};
    // Until this is set, isChoiceSufficient() accepts a count of zero; from here on at least one
    // service must be ticked.
    _hasTickChanged = true;
    emit choiceChanged();
}

void TrainingDataShare::shareLogs()
{
    // With TrainingPeaks and Facebook ticked the count is 2, the number of times prepareSharing()
    // queues each log.
    startRun(_services.count());
}

void TrainingDataShare::onConnectedUnitChanged()
{
    // A pop-up left open could still call onPrepareSharingComplete() and start the uploads after
    // the unit has gone.
    if (!currentUnit())
        _commentPopUp.remove();
    LogTransferScreen::onConnectedUnitChanged();
}

void TrainingDataShare::removedFromStage()
{
    _commentPopUp.remove();
}

void TrainingDataShare::onLoadFromDeviceComplete()
{
    // The queue may still be at the uploads of a visit that ended when the unit was unplugged.
    if (SharingRun& run = SharingRun::getInstance(); run.isRunning())
        _earlierRunEnd = listen(run, &SharingRun::finished, &TrainingDataShare::prepareSharing);
    else
        prepareSharing();
}

void TrainingDataShare::prepareSharing()
{
    // Left connected, the end of this screen's own run would call prepareSharing() again. When
    // there was no wait, this does nothing.
    disconnect(_earlierRunEnd);
    // The unit may have gone during the wait for the earlier run.
    const auto unit = currentUnit();
    if (!unit)
        return;
    const ILogList& lists = *unit->as<ILogList>();
    _damagedLogs = damagedLogTexts(lists);

    SharingHandler& queue = SharingHandler::getInstance();
    // onPrepareSharingComplete() reads this total to tell whether there is anything to upload, so
    // no count from an earlier run may remain.
    queue.totalActivitiesToShare = 0;
    queue.prepareUpload();
    for (const auto& log : lists.decodedLogs) {
        if (_services.trainingPeaks)
            queue.addTrainingPeaksActivity(log);
        if (_services.strava)
            queue.addStravaActivity(log);
        if (_services.facebook)
            queue.addFacebookActivity(log);
    }
    if (_services.facebook)
        _commentPopUp.open();
    else
        onPrepareSharingComplete();
}

void TrainingDataShare::onPrepareSharingComplete()
{
    SharingHandler& queue = SharingHandler::getInstance();
    // With a total of 0 but one damaged log the run still starts, because it is given the texts of
    // the damaged logs.
    if (queue.totalActivitiesToShare == 0 && _damagedLogs.isEmpty()) {
        show(View::DeviceConnected);
        endRun();
        return;
    }

    // The queue may outlive the screen, so the callback holds the header weakly and skips the
    // progress once it is gone.
    queue.sharingProgressCallback = [bar = QPointer(header())](double percent) {
        if (bar)
            bar->setProgress(percent);
    };
    SharingRun& run = SharingRun::getInstance();
    // Both connections come before start(), or signals sent during that call would be missed.
    listen(run, &SharingRun::logShared, &TrainingDataShare::onLogShared);
    listen(run, &SharingRun::finished, &TrainingDataShare::onRunFinished);
    run.start(*this, _damagedLogs);
}

void TrainingDataShare::onLogShared(const Activity& log)
{
    refreshRow(log);
    countExport();
}

void TrainingDataShare::onRunFinished(bool succeeded)
{
    // After a failure the noted GUIDs stay, so the rows keep their ticks.
    if (succeeded)
        returnWithFreshTicks();
}

void TrainingDataShare::returnWithFreshTicks()
{
    TrainingDataItemRenderer::renderedDic().clear();
    endRun();
}

}  // namespace kelvo
