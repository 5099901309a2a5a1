#include "frontend/screens/trainingData/SharingRun.h"

#include "frontend/screens/trainingData/LogMarks.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "online/sharing/SharingHandler.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <utility>

namespace kelvo {

SharingRun& SharingRun::getInstance()
{
    return RunScope::instance<SharingRun>();
}

void SharingRun::start(CustomScreen& screen, QStringList failures)
{
    _screen = &screen;
    _failures = std::move(failures);
    _running = true;
    SharingHandler& queue = SharingHandler::getInstance();
    connect(&queue, &SharingHandler::sharingCompleteEvent, this, &SharingRun::onSharingComplete);
    connect(&queue, &SharingHandler::multiSharingFinished, this, &SharingRun::onMultiSharingFinished);
    queue.doSharing();
}

void SharingRun::onSharingComplete(const SharingEvent& event)
{
    setMark(Activity::ALREADY_SHARED, *event.activity);
    emit logShared(*event.activity);
}

void SharingRun::onMultiSharingFinished()
{
    SharingHandler& queue = SharingHandler::getInstance();
    queue.disconnect(this);
    queue.sharingProgressCallback = nullptr;
    _running = false;

    for (const auto& upload : queue.uploadErrors())
        _failures.append(upload->oauthInstance->getErrorMessage(upload->errorStatus));
    if (!_failures.isEmpty()) {
        const QString text = _failures.join(u"\n\n"_s);
        if (ViewHandler::getInstance().isActive(_screen))
            ApplicationHandler::getInstance().showError(text);
        else
            ApplicationHandler::getInstance().showErrorWhenUndisturbed(text);
    }
    emit finished(_failures.isEmpty());
}

}  // namespace kelvo
