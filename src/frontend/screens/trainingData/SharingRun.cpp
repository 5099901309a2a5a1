/*
 * Runs the prepared sharing queue and gathers what went wrong. start keeps the failures known so
 * far, connects to the queue's two events and sets it going. Each accepted upload marks its log;
 * the closing event adds the upload failures, shows everything as one text and emits finished.
 */
#include "frontend/screens/trainingData/SharingRun.h"

#include "frontend/screens/trainingData/LogMarks.h"
#include "frontend/screens/trainingData/LogTransferScreen.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "online/sharing/SharingHandler.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kelvo {

SharingRun& SharingRun::getInstance()
{
    return RunScope::instance<SharingRun>();
}

void SharingRun::start(CustomScreen& screen, QStringList failures)
{
    _screen = &screen;
    _failures = std::move(failures);
    // The flag and the connections must be in place before doSharing, since a queue with nothing
    // to do could finish within that call.
    _running = true;
    SharingHandler& queue = SharingHandler::getInstance();
    connect(&queue, &SharingHandler::sharingCompleteEvent, this, &SharingRun::onSharingComplete);
    connect(&queue, &SharingHandler::multiSharingFinished, this, &SharingRun::onMultiSharingFinished);
    queue.doSharing();
}

void SharingRun::onSharingComplete(const SharingEvent& event)
{
    // Marked before the signal, so that a receiver that redraws the log's row already finds the
    // mark.
    setMark(Activity::ALREADY_SHARED, *event.activity);
    emit logShared(*event.activity);
}

QStringList SharingRun::failedUploadTexts(const SharingHandler::Uploads& failed)
{
    // One paragraph per log, in the order of their first failure, with a line for each service that failed it.
    std::vector<std::pair<const Activity*, QStringList>> byLog;
    for (const auto& upload : failed) {
        const QString reason =
            upload->oauthInstance->label() + u": "_s + upload->oauthInstance->getErrorMessage(upload->errorStatus);
        // Logs are compared by address, so uploads of one log are grouped only if they share the
        // same Activity. The linear search keeps the order of first failure, which a sorted map
        // would lose.
        auto found = std::ranges::find(byLog, upload->activity.get(), &decltype(byLog)::value_type::first);
        if (found == byLog.end())
            found = byLog.insert(byLog.end(), {upload->activity.get(), {}});
        // The same service failing a log twice with the same message gives one line, not two.
        if (!found->second.contains(reason))
            found->second.append(reason);
    }
    QStringList texts;
    for (const auto& [log, reasons] : byLog)
        texts.append(LogTransferScreen::failureText(*log, reasons));
    return texts;
}

void SharingRun::onMultiSharingFinished()
{
    SharingHandler& queue = SharingHandler::getInstance();
    // Without this the next start would connect a second time, and each event would be handled
    // twice.
    queue.disconnect(this);
    // This class does not set the callback, but clears it here so that it does not outlive the
    // run.
    queue.sharingProgressCallback = nullptr;
    _running = false;

    _failures += failedUploadTexts(queue.uploadErrors());
    if (!_failures.isEmpty()) {
        const QString text = _failures.join(u"\n\n"_s);
        // _screen turns null by itself when the screen is destroyed. A user who has moved on is
        // not to be interrupted, so the text then takes the second route.
        if (ViewHandler::getInstance().isActive(_screen))
            ApplicationHandler::getInstance().showError(text);
        else
            ApplicationHandler::getInstance().showErrorWhenUndisturbed(text);
    }
    // The failures stay in place until the next start replaces them, so this test still holds
    // after they were shown.
    emit finished(_failures.isEmpty());
}

}  // namespace kelvo
