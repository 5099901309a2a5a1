/*
 * Runs the commands for one unit as operations, one at a time. `issue` starts a command, resumes
 * the running one or lets it wait, and subclasses advance their operation through `runStep`, which
 * parks a step while the command service is busy. `finishOperation` announces the result and
 * starts the next waiting command, whereas an abort drops everything. `_operation` is the guard
 * throughout: without it, steps and endings do nothing.
 */
#include "communication/UnitHandler.h"

#include "communication/DeviceCommunicationHandler.h"
#include "core/debug/Debug.h"
#include "model/device/Unit.h"
#include "model/device/activity/Activity.h"

#include <algorithm>
#include <utility>

namespace kelvo {

void UnitHandler::destructor()
{
    DeviceHandler::destructor();
    abortOperation();
}

void UnitHandler::loadFromKX(const QString& type)
{
    issue({.type = type, .commandMode = DeviceCommunicationHandler::COMMAND_MODE_LOAD, .deviceHandler = this});
}

void UnitHandler::sendToKX(const QString& type)
{
    issue({.type = type, .commandMode = DeviceCommunicationHandler::COMMAND_MODE_SEND, .deviceHandler = this});
}

void UnitHandler::issue(const Queueitem& command)
{
    if (isReleased() || !unit() || !commandService().isConnected()) {
        Debug::debug(u"The unit has gone, dropping "_s + command.type);
    } else if (!_operation) {
        _operation = command;
        currentType = command.type;
        const bool isLoad = command.commandMode == DeviceCommunicationHandler::COMMAND_MODE_LOAD;
        runStep([this, isLoad] { isLoad ? startLoad() : startWrite(); });
    } else if (_queuedStep && command == *_operation) {
        // The parked step is taken out before the call, because `runStep` parks it again if the
        // service is still busy.
        runStep(std::exchange(_queuedStep, nullptr));
    } else if (std::ranges::find(_waitingCommands, command) == _waitingCommands.end()) {
        _waitingCommands.push_back(command);
    }
}

void UnitHandler::runStep(Step step)
{
    if (!_operation)
        return;
    if (commandService().isFirmwareTransferRunning()) {
        // A bootloader would take the frame for a piece of the firmware.
        abortOperation();
    } else if (commandService().nativeProcessIsBusy) {
        _queuedStep = std::move(step);
        commandService().addToCommandQueue(_operation->type, _operation->commandMode, *this);
    } else {
        step();
    }
}

void UnitHandler::runStepAfter(std::chrono::milliseconds delay, Step step)
{
    // `runStep` checks the operation and the service again when the delay is over, as either may
    // have changed.
    if (_operation)
        _delay = scheduler().after(delay, [this, step = std::move(step)] { runStep(step); });
}

void UnitHandler::finishOperation(ResultSignal result)
{
    if (!_operation)
        return;
    // Reset before the signal, so a listener can start a new operation at once. The check after
    // the signal then leaves the waiting commands where they are until that one ends.
    _operation.reset();
    if (result)
        emit(this->*result)();
    if (!_operation && !_waitingCommands.empty()) {
        const Queueitem next = _waitingCommands.front();
        _waitingCommands.pop_front();
        issue(next);
    }
}

void UnitHandler::finishOperationAfter(std::chrono::milliseconds delay, ResultSignal result)
{
    if (_operation)
        _delay = scheduler().after(delay, [this, result] { finishOperation(result); });
}

void UnitHandler::abortOperation()
{
    _operation.reset();
    _waitingCommands.clear();
    _queuedStep = nullptr;
    _delay.cancel();
}

void UnitHandler::failOperation(const QString& message)
{
    // Everything is cleared before the error is raised, so a command given in response to it
    // starts afresh.
    abortOperation();
    raiseError(message);
}

void UnitHandler::refuseWrite()
{
    failOperation(currentType + u" refused: the unit's data has not been read"_s);
}

// The unit must be set and offer an `ILogList` when this is called.
void UnitHandler::rejectLog(const std::shared_ptr<Activity>& log)
{
    log->selected = false;
    unit()->as<ILogList>()->failedLogs.append(log);
}

void UnitHandler::rejectAddressRange(const std::shared_ptr<Activity>& log)
{
    rejectLog(log);
    raiseWarning(u"impossible log address range: %1 to %2"_s.arg(log->startAdress).arg(log->stopAdress));
}

}  // namespace kelvo
