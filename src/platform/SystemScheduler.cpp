#include "platform/SystemScheduler.h"

namespace kelvo {

SystemScheduler::SystemScheduler()
{
    _wakeUp.setSingleShot(true);
    // A coarse timer may fire 5 % early, which is too early for the devices.
    _wakeUp.setTimerType(Qt::PreciseTimer);
    _wakeUp.callOnTimeout([this] { runNextDueCall(); });
}

QDateTime SystemScheduler::now() const
{
    return QDateTime::currentDateTime();
}

std::chrono::microseconds SystemScheduler::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - _start);
}

void SystemScheduler::nextDueTimeChanged()
{
    if (const auto due = nextDueTime())
        _wakeUp.start(std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(*due - elapsed())));
    else
        _wakeUp.stop();
}

}  // namespace kelvo
