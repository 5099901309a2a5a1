#pragma once

#include "communication/DeviceHandler.h"
#include "communication/Queueitem.h"
#include "model/device/UnitInterfaces.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace kelvo {

class Unit;

/// Base of the handlers that read from and write to one cycle computer.
///
/// Each command is an operation of several frames and pauses. It ends with its result signal, or without one when it
/// fails or the handler is released. Operations never overlap: a command given meanwhile waits for its turn. A
/// released handler ignores commands, so that what was meant for one unit can't reach the next on the same cable.
class UnitHandler : public DeviceHandler
{
    Q_OBJECT

public:
    /// For `loadFromKX`.
    static inline const QString LOAD_UNIT_SETTINGS_FROM_DEVICE = u"loadUnitSettings"_s;
    static inline const QString LOAD_TOTAL_VALUES_FROM_DEVICE = u"loadTotalValues"_s;
    static inline const QString LOAD_UNIT_LOG_DATA_HEADER_FROM_DEVICE = u"loadUnitlogDataHeader"_s;
    /// Moves each log of the unit's `logsToDecode` to its `decodedLogs`, or to its `failedLogs`, which every
    /// download empties first.
    static inline const QString LOAD_UNIT_LOG_DATA_FROM_DEVICE = u"loadUnitlogData"_s;

    /// For `sendToKX`. The clock has no result signal. The wireless computer ignores the clock and AGPS data.
    static inline const QString WRITE_UNIT_CLOCK = u"writeUnitClock"_s;
    static inline const QString WRITE_UNIT_SETTINGS_TO_DEVICE = u"writeUnitSettings"_s;
    static inline const QString WRITE_TOTAL_VALUES_TO_DEVICE = u"writeTotalValues"_s;
    static inline const QString DELETE_UNIT_LOG_DATA_FROM_DEVICE = u"deleteUnitlogData"_s;
    static inline const QString WRITE_UNIT_AGPS_DATA = u"writeUnitGpsData"_s;

    [[nodiscard]] virtual std::shared_ptr<Unit> unit() const = 0;
    /// A unit of another family is refused with an error.
    virtual void setUnit(const std::shared_ptr<Unit>& unit) = 0;

    void destructor() override;
    void loadFromKX(const QString& type) final;
    void sendToKX(const QString& type) final;

    /// True from a command until just before its result signal.
    [[nodiscard]] bool isOperationRunning() const { return _operation.has_value(); }

signals:
    void settingsLoadedFromUnitComplete();
    void totalsLoadComplete();
    /// The unit's `loadedLogs` are complete. The GPS computer's handler announces it once for each of them.
    void pageHeaderChange();
    void logsLoadedFromUnitComplete();
    void settingsSendComplete();
    void sendTotalValuesComplete();
    void logDeleteCompleteEvent();
    void writeUnitGpsDataComplete();

    void eventAgpsFileLoaded();
    /// One host of the AGPS service has failed. An error follows only when both have.
    void downloadError();
    void eventUnitTypeDoNotMatch();
    void eventUnitSerialNumberDoNotMatch();
    /// Another unit, or none, answers where this handler's unit was: the rider has swapped the computers in the
    /// docking station, or the one in it can't be told. The operation has ended without its result.
    void unitSwapped();

protected:
    using Step = std::function<void()>;
    using ResultSignal = void (UnitHandler::*)();

    /// Begin the operation named by `currentType`.
    virtual void startLoad() = 0;
    virtual void startWrite() = 0;

    /// Runs the operation's next step once the command service is free, at once or after the delay.
    void runStep(Step step);
    void runStepAfter(std::chrono::milliseconds delay, Step step);

    /// End the operation: with or without a result, or as a failure, which also drops the commands that wait.
    void finishOperation(ResultSignal result = nullptr);
    void finishOperationAfter(std::chrono::milliseconds delay, ResultSignal result);
    void abortOperation();
    void failOperation(const QString& message);
    /// Fails a write whose data was never read from the unit.
    void refuseWrite();

    /// Lists a log that can't be had, so that the download can go on with the others.
    void rejectLog(const std::shared_ptr<Activity>& log);
    void rejectAddressRange(const std::shared_ptr<Activity>& log);

private:
    void issue(const Queueitem& command);

    std::optional<Queueitem> _operation;
    std::deque<Queueitem> _waitingCommands;
    /// The step that goes on when the command service takes the operation out of its queue.
    Step _queuedStep;
    Timer _delay;
};

}  // namespace kelvo
