/*
 * Keeps the logs of the connected unit for display and decides which of them to hand on.
 * updateView takes the logs and the unreadable count from the unit, and setLogs is the one place
 * that replaces both; a change of unit or a deletion empties them the same way. downloadData and
 * shareData differ only in mark prefix and target screen. handOver also passes a callback through
 * which that screen refreshes rows here.
 */
#include "frontend/screens/trainingData/TrainingData.h"

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/UnitHandler.h"
#include "core/language/LanguageManager.h"
#include "core/language/Placeholders.h"
#include "frontend/screens/trainingData/LogMarks.h"
#include "frontend/screens/trainingData/LogTransferScreen.h"
#include "frontend/screens/trainingData/TrainingDataItemRenderer.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "model/device/Unit.h"
#include "model/device/activity/Activity.h"
#include "platform/Text.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace kelvo {

TrainingData::TrainingData()
{
    setTitle(LanguageManager::getString(u"TRAINING_DATA.VIEW_TITLE"_s));
}

ActivityList TrainingData::getSelectedLogs(const QString& markPrefix) const
{
    ActivityList chosen;
    for (const auto& log : _logs) {
        // A ticked log goes along even if it already has the mark. An unticked one goes only if no
        // row has shown it and it lacks the mark; once its row was shown, the missing tick counts
        // as the user's choice.
        if (log->selected || (!TrainingDataItemRenderer::alreadyRendered(*log) && !hasMark(markPrefix, *log)))
            chosen.append(log);
    }
    return chosen;
}

QString TrainingData::unreadableNotice() const
{
    if (_unreadable == 0)
        return {};
    if (_unreadable == 1)
        return LanguageManager::getString(u"TRAINING_DATA.UNREADABLE_ONE"_s);
    return replaceFirst(LanguageManager::getString(u"TRAINING_DATA.UNREADABLE_MANY"_s), u"##count##",
                        QString::number(_unreadable));
}

void TrainingData::updateLogItemRenderer(const QString& guid)
{
    const auto found = std::ranges::find(std::as_const(_logs), guid, &Activity::GUID);
    // An unknown GUID is no error: the list may have been emptied or replaced while the other
    // screen was working.
    if (found != _logs.cend())
        emit logUpdated(static_cast<int>(found - _logs.cbegin()));
}

void TrainingData::downloadData()
{
    handOver(Activity::ALREADY_SAVED, ViewHandler::VIEW_TRAINING_DATA_DOWNLOAD);
}

void TrainingData::shareData()
{
    handOver(Activity::ALREADY_SHARED, ViewHandler::VIEW_TRAINING_DATA_SHARE);
}

void TrainingData::handOver(const QString& markPrefix, const QString& screenId)
{
    const ActivityList logs = getSelectedLogs(markPrefix);
    // With nothing chosen the user stays on this screen.
    if (logs.isEmpty())
        return;
    // The callback is held by another screen and may be called after this one is destroyed. The
    // QPointer is null by then, and the call does nothing.
    const LogTransferScreen::UpdateFunction refreshRow = [list = QPointer(this)](const QString& guid) {
        if (list)
            list->updateLogItemRenderer(guid);
    };
    ViewHandler::getInstance().showScreen(
        screenId, {{u"logs"_s, QVariant::fromValue(logs)}, {u"updateFunction"_s, QVariant::fromValue(refreshRow)}},
        ViewHandler::slideToLeftTransition());
}

void TrainingData::onConnectedUnitChanged()
{
    // Clearing comes first, because afterwards it could wipe out a list that the base class's
    // handling had just filled.
    setLogs({});
    DeviceMainScreen::onConnectedUnitChanged();
}

void TrainingData::updateView()
{
    const auto unit = currentUnit();
    // No unit and a unit without logs are treated alike: both leave the list empty.
    const ILogList* lists = unit ? unit->as<ILogList>() : nullptr;
    if (lists)
        setLogs(lists->loadedLogs, lists->unreadableHeaders);
    else
        setLogs({});
    if (UnitHandler* handler = KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnitHandler())
        listen(*handler, &UnitHandler::logDeleteCompleteEvent, &TrainingData::onLogsDeleted);
    DeviceMainScreen::updateView();
}

void TrainingData::onLogsDeleted()
{
    // The rows were taken from the unit before the deletion, which took every log, damaged ones too.
    setLogs({});
}

// The tick is stored in the Activity, which is shared with the unit, and not in this list. It
// therefore survives a reload and has to be sorted out here.
void TrainingData::setLogs(ActivityList logs, int unreadable)
{
    _logs = std::move(logs);
    _unreadable = unreadable;
    // A tick from before the last run would have a log that is out of sight saved a second time.
    for (const auto& log : std::as_const(_logs))
        log->selected = log->selected && TrainingDataItemRenderer::alreadyRendered(*log);
    emit logsChanged();
}

}  // namespace kelvo
