#include "frontend/shell/controller/DeviceOperations.h"

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/R41WLX/R41WLXHandler.h"
#include "communication/UnitHandler.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "model/device/Unit.h"
#include "platform/RunScope.h"

#include <utility>

namespace kelvo {

namespace {

/// The clock write has no completion event, so the settings follow when it is surely over.
constexpr auto PAUSE_AFTER_CLOCK = 1500ms;
/// The wireless computer needs this long to store its settings.
constexpr auto PAUSE_AFTER_SETTINGS = 2000ms;

}  // namespace

DeviceOperations::DeviceOperations()
{
    connect(&KelvoDeviceCommunicationHandler::getInstance(), &KelvoDeviceCommunicationHandler::currentOnlineUnitChange,
            this, &DeviceOperations::onUnitChanged);
}

DeviceOperations& DeviceOperations::getInstance()
{
    return RunScope::instance<DeviceOperations>();
}

bool DeviceOperations::loadLogs(const ActivityList& logs, Observer observer)
{
    const auto unit = KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnit();
    if (!unit || !unit->offers<ILogList>())
        return false;
    const auto begin = [this, unit, logs] {
        ILogList& lists = *unit->as<ILogList>();
        // A load that waited for a deletion was asked for with logs that have gone since. Their addresses hold no ride
        // any more, whatever the unit answers there: only the logs that it still lists are read.
        lists.logsToDecode = logs;
        lists.logsToDecode.removeIf([&lists](const auto& log) { return !lists.loadedLogs.contains(log); });
        lists.decodedLogs.clear();
        await(&UnitHandler::logsLoadedFromUnitComplete, [this] { complete(); });
        _handler->loadFromKX(UnitHandler::LOAD_UNIT_LOG_DATA_FROM_DEVICE);
    };
    return request(begin, std::move(observer));
}

bool DeviceOperations::uploadSettings(Observer observer)
{
    const auto begin = [this] {
        pause(PAUSE_AFTER_CLOCK, [this] {
            restartWatchdog();
            write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete,
                  [this] { onSettingsWritten(); });
        });
        _handler->sendToKX(UnitHandler::WRITE_UNIT_CLOCK);
    };
    return request(begin, std::move(observer));
}

void DeviceOperations::onSettingsWritten()
{
    // The GPS computer's settings write carries the totals too.
    if (!qobject_cast<R41WLXHandler*>(_handler)) {
        complete();
        return;
    }
    restartWatchdog();
    pause(PAUSE_AFTER_SETTINGS, [this] {
        write(UnitHandler::WRITE_TOTAL_VALUES_TO_DEVICE, &UnitHandler::sendTotalValuesComplete, [this] { complete(); });
    });
}

bool DeviceOperations::deleteLogs(Observer observer)
{
    const auto begin = [this] {
        write(UnitHandler::DELETE_UNIT_LOG_DATA_FROM_DEVICE, &UnitHandler::logDeleteCompleteEvent,
              [this] { complete(); });
    };
    return request(begin, std::move(observer));
}

bool DeviceOperations::transferAgpsData(Observer observer)
{
    const auto begin = [this] {
        write(UnitHandler::WRITE_UNIT_AGPS_DATA, &UnitHandler::writeUnitGpsDataComplete, [this] { complete(); });
    };
    return request(begin, std::move(observer));
}

bool DeviceOperations::request(const Step& begin, Observer observer)
{
    UnitHandler* handler = KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnitHandler();
    if (!handler || !ApplicationHandler::getInstance().loadUnitDataComplete)
        return false;
    if (isRunning()) {
        _waiting = [this, begin, observer] { request(begin, observer); };
        return true;
    }

    _handler = handler;
    _observer = std::move(observer);
    if (_observer.onProgress) {
        connect(handler, &UnitHandler::progessEvent, this,
                [this, onProgress = _observer.onProgress](const CustomProgressEvent& event) {
                    restartWatchdog();
                    onProgress(event);
                });
    }
    // First, because an operation may be over before its command returns.
    restartWatchdog();
    begin();
    return true;
}

void DeviceOperations::write(const QString& command, ResultSignal result, Step next)
{
    await(result, std::move(next));
    _handler->sendToKX(command);
}

void DeviceOperations::await(ResultSignal result, Step next)
{
    connect(_handler, result, this, std::move(next), Qt::SingleShotConnection);
}

void DeviceOperations::pause(std::chrono::milliseconds delay, Step next)
{
    _pause = scheduler().after(delay, std::move(next));
}

void DeviceOperations::restartWatchdog()
{
    _watchdogRestart = ApplicationHandler::getInstance().resetCommunicationTimeout();
}

void DeviceOperations::complete()
{
    const Step onComplete = _observer.onComplete;
    end();
    ApplicationHandler::getInstance().stopCommunicationTimeout();
    if (onComplete)
        onComplete();
    // The unit handler draws the consequences of its announcement, such as forgetting the deleted logs, only once
    // everyone has heard it; the next operation begins on the unit as it is then.
    if (Step next = std::exchange(_waiting, nullptr))
        _nextTurn = scheduler().after(0ms, std::move(next));
}

void DeviceOperations::onUnitChanged()
{
    // Between two writes no answer is owed. A command that stays unanswered is left to the watchdog, which tells the
    // user that it didn't get through. The controller may have restarted the watchdog for the next unit already.
    if (_pause.isActive())
        ApplicationHandler::getInstance().stopCommunicationTimeoutOf(_watchdogRestart);
    dropWaiting();
    end();
}

void DeviceOperations::end()
{
    if (_handler)
        _handler->disconnect(this);
    _handler.clear();
    _observer = {};
    _pause.cancel();
}

}  // namespace kelvo
