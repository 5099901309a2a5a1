#pragma once

#include "communication/DeviceEvents.h"
#include "model/device/UnitInterfaces.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>

namespace kelvo {

class UnitHandler;

/// Carries out what the device screens ask of the current unit, under the controller's watchdog.
///
/// An operation outlives the screen that asked for it, for a unit must not be left half written. It ends with its
/// completion, or without a word when the unit goes. One that is asked for meanwhile waits for its turn.
class DeviceOperations : public QObject
{
public:
    struct Observer
    {
        std::function<void(const CustomProgressEvent&)> onProgress;
        std::function<void()> onComplete;
    };

    DeviceOperations();
    static DeviceOperations& getInstance();

    /// Each of these is false, and does nothing, unless there is a unit whose data is loaded.
    bool loadLogs(const ActivityList& logs, Observer observer);
    bool uploadSettings(Observer observer);
    bool deleteLogs(Observer observer);
    bool transferAgpsData(Observer observer);

    bool isRunning() const { return !_handler.isNull(); }
    /// Withdraws the operation that waits for its turn, if there is one.
    void dropWaiting()
    {
        _waiting = nullptr;
        _nextTurn.cancel();
    }

private:
    using Step = std::function<void()>;
    using ResultSignal = void (UnitHandler::*)();

    bool request(const Step& begin, Observer observer);
    void write(const QString& command, ResultSignal result, Step next);
    void await(ResultSignal result, Step next);
    void pause(std::chrono::milliseconds delay, Step next);
    void onSettingsWritten();
    void restartWatchdog();
    void complete();
    void onUnitChanged();
    void end();

    QPointer<UnitHandler> _handler;
    Observer _observer;
    Timer _pause;
    Step _waiting;
    /// The start of the operation that waited, once the one before it has ended.
    Timer _nextTurn;
    /// The watchdog's last restart by this operation.
    std::uint64_t _watchdogRestart = 0;
};

}  // namespace kelvo
