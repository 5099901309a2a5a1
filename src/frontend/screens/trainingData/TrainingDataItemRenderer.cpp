/*
 * Fills one row of the log list from the log at the row's index, and writes the tick and the name
 * straight back to that log. A new owner or index fetches the log again, a change of sight only
 * refills the row, and both ways end in commitData(). A set of GUIDs shared by the rows decides
 * whether a refill may still choose the tick or must leave the user's choice alone.
 */
#include "frontend/screens/trainingData/TrainingDataItemRenderer.h"

#include "frontend/screens/trainingData/LogMarks.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "model/DataUtils.h"
#include "model/device/activity/Activity.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <utility>

namespace kelvo {

namespace {

/// It listens itself, because a unit may go while any screen is shown, and the logs of the next one come unticked.
struct RenderedLogs : QObject
{
    RenderedLogs()
    {
        connect(&ApplicationHandler::getInstance(), &ApplicationHandler::unitChangedEvent, this,
                [this] { guids.clear(); });
    }

    QSet<QString> guids;
};

}  // namespace

TrainingDataItemRenderer::TrainingDataItemRenderer(QObject* parent) : QObject(parent)
{
    // A refill reads the marks and the display settings again, so a row that lives through a
    // change of view doesn't keep old texts.
    connect(&ViewHandler::getInstance(), &ViewHandler::changedEvent, this, &TrainingDataItemRenderer::commitData);
}

QSet<QString>& TrainingDataItemRenderer::renderedDic()
{
    return RunScope::instance<RenderedLogs>().guids;
}

bool TrainingDataItemRenderer::alreadyRendered(const Activity& log)
{
    return renderedDic().contains(log.GUID);
}

QString TrainingDataItemRenderer::dateText(const Activity& log)
{
    const DataUtils& display = DataUtils::getInstance();
    return display.dateFormatter.format(log.startDate) + u" - "_s + display.clockFormatter.format(log.startDate);
}

void TrainingDataItemRenderer::setOwner(TrainingData* owner)
{
    // The old list's signals would otherwise go on refilling this row, and setting the same owner
    // twice would connect it twice.
    if (_owner)
        _owner->disconnect(this);
    _owner = owner;
    if (owner) {
        connect(owner, &TrainingData::logsChanged, this, &TrainingDataItemRenderer::takeLog);
        connect(owner, &TrainingData::logUpdated, this, &TrainingDataItemRenderer::onLogUpdated);
    }
    takeLog();
}

void TrainingDataItemRenderer::setIndex(int index)
{
    _index = index;
    takeLog();
}

void TrainingDataItemRenderer::setInSight(bool inSight)
{
    // exchange() stores the new value and returns the old one, so setting the same value again
    // causes no refill.
    if (std::exchange(_inSight, inSight) != inSight)
        commitData();
}

bool TrainingDataItemRenderer::selected() const
{
    return _log && _log->selected;
}

void TrainingDataItemRenderer::toggle()
{
    if (!_log)
        return;
    _log->selected = !_log->selected;
    emit filled();
}

QString TrainingDataItemRenderer::name() const
{
    return _log ? _log->name : QString();
}

void TrainingDataItemRenderer::setName(const QString& name)
{
    if (_log)
        _log->name = name;
}

void TrainingDataItemRenderer::takeLog()
{
    _log = _owner ? _owner->logAt(_index) : nullptr;
    commitData();
    emit logChanged();
}

void TrainingDataItemRenderer::onLogUpdated(int index)
{
    // Each row hears of each update, but only the one at that index has to refill.
    if (index == _index)
        commitData();
}

void TrainingDataItemRenderer::commitData()
{
    if (!_log)
        return;
    _saved = hasMark(Activity::ALREADY_SAVED, *_log);
    _shared = hasMark(Activity::ALREADY_SHARED, *_log);
    // The tick is chosen once per GUID. A saved log that comes into sight is unticked and its GUID
    // noted; if the user then ticks it, the next refill finds the GUID and leaves the tick. The
    // marks must be read before this, as the choice rests on _saved.
    if (_inSight && !alreadyRendered(*_log)) {
        _log->selected = !_saved;
        renderedDic().insert(_log->GUID);
    }

    const DataUtils& display = DataUtils::getInstance();
    _date = dateText(*_log);
    _distance = display.distanceFormatter.format(display.distanceConverter.convert(_log->distance));
    _distanceUnit = display.distanceUnitString;
    _time = display.timeFormatterHHMMSS.format(_log->trainingTime);
    _timeUnit = display.trainingTimeUnitString;
    emit filled();
}

}  // namespace kelvo
