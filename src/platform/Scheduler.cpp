#include "platform/Scheduler.h"

#include "platform/RunScope.h"

namespace kelvo {

Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        cancel();
        _task = std::move(other._task);
    }
    return *this;
}

void Timer::cancel() noexcept
{
    if (const auto task = std::exchange(_task, nullptr))
        task->active = false;
}

Timer Scheduler::after(std::chrono::milliseconds delay, std::function<void()> call)
{
    return start(delay, {.call = std::move(call)});
}

Timer Scheduler::every(std::chrono::milliseconds interval, std::function<void()> call)
{
    return start(interval, {.call = std::move(call), .interval = interval});
}

Timer Scheduler::start(std::chrono::milliseconds delay, Timer::Task task)
{
    auto shared = std::make_shared<Timer::Task>(std::move(task));
    _agenda.emplace(elapsed() + delay, shared);
    nextDueTimeChanged();
    return Timer(std::move(shared));
}

std::optional<std::chrono::microseconds> Scheduler::nextDueTime()
{
    for (auto entry = _agenda.begin(); entry != _agenda.end(); entry = _agenda.erase(entry)) {
        if (const auto task = entry->second.lock(); task && task->active)
            return entry->first;
    }
    return std::nullopt;
}

void Scheduler::runNextDueCall()
{
    const auto due = nextDueTime();
    if (!due || *due > elapsed()) {
        nextDueTimeChanged();
        return;
    }

    // This reference keeps the call alive even when it drops its own handle.
    const auto task = _agenda.extract(_agenda.begin()).mapped().lock();
    if (task->interval)
        _agenda.emplace(std::max(*due + *task->interval, elapsed()), task);
    else
        task->active = false;
    nextDueTimeChanged();

    if (task->interval)
        task->call();
    else
        std::exchange(task->call, nullptr)();
}

Scheduler& scheduler()
{
    return RunScope::require<Scheduler>();
}

}  // namespace kelvo
