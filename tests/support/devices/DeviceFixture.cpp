/*
 * Drives the real device session against a simulated USB host, in virtual time. Loading, writing
 * and downloading all end in `perform`, which issues a command and waits for its result signal.
 * The accessors look up the current unit anew on each call, because it can change whenever a
 * device comes or goes.
 */
#include "support/devices/DeviceFixture.h"

#include <stdexcept>

namespace kelvo {
namespace {

template <typename T>
T& existing(T* object, const char* complaint)
{
    // The exception turns a null pointer into a readable test failure.
    if (!object)
        throw std::logic_error(complaint);
    return *object;
}

}  // namespace

DeviceRun::DeviceRun()
    : usb(RunScope::provide<UsbHost, sim::SimulatedUsbHost>()),
      session(KelvoDeviceCommunicationHandler::getInstance()),
      controller(RunScope::provide<StandInController>())
{
}

bool DeviceRun::plugAndLoad(const std::shared_ptr<sim::SimulatedDevice>& device)
{
    // The session first has to learn of an unplugging just before.
    clock.advance(0ms);
    usb.plug(device);
    return awaitUnitLoaded();
}

bool DeviceRun::awaitUnitLoaded(std::chrono::milliseconds limit)
{
    return runUntil([this] { return controller.isUnitLoaded; }, limit);
}

bool DeviceRun::load(const QString& command, Result result)
{
    return perform(&UnitHandler::loadFromKX, command, result);
}

bool DeviceRun::write(const QString& command, Result result)
{
    return perform(&UnitHandler::sendToKX, command, result);
}

bool DeviceRun::download(const ActivityList& chosenLogs)
{
    logs().logsToDecode = chosenLogs;
    // Cleared so that logs from an earlier download can't pass for results of this one.
    logs().decodedLogs.clear();
    return load(UnitHandler::LOAD_UNIT_LOG_DATA_FROM_DEVICE, &UnitHandler::logsLoadedFromUnitComplete);
}

Unit& DeviceRun::unit() const
{
    return existing(session.currentOnlineUnit().get(), "the session has no unit");
}

UnitHandler& DeviceRun::handler() const
{
    return existing(session.currentOnlineUnitHandler(), "the session has no unit handler");
}

ILogList& DeviceRun::logs() const
{
    return existing(unit().as<ILogList>(), "the unit has no logs");
}

bool DeviceRun::perform(void (UnitHandler::*issue)(const QString&), const QString& command, Result result)
{
    const auto target = session.currentOnlineUnit();
    // Listening starts before the command is issued, so a result that comes at once isn't missed.
    const Recorder results(handler(), result);
    controller.startWatchdog();
    (handler().*issue)(command);
    // The wait also ends when the unit is gone or replaced. It compares units and doesn't call
    // `handler()`, which would throw without one. If neither happens, 24 hours of virtual time are
    // the limit.
    std::ignore = runUntil([&] { return results.count() > 0 || session.currentOnlineUnit() != target; }, 24h);
    controller.stopWatchdog();
    return results.count() > 0;
}

}  // namespace kelvo
