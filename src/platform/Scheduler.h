#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kelvo {

using namespace std::chrono_literals;

/// The handle of a delayed or repeating call. Dropping or replacing it cancels the call, also from inside that call.
class Timer
{
public:
    Timer() = default;
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    void cancel() noexcept;

    /// Whether a call is still to come. Inside a one-shot call this is false already.
    bool isActive() const { return _task && _task->active; }

private:
    friend class Scheduler;

    struct Task
    {
        std::function<void()> call;
        std::optional<std::chrono::milliseconds> interval;
        bool active = true;
    };

    explicit Timer(std::shared_ptr<Task> task) : _task(std::move(task)) {}

    std::shared_ptr<Task> _task;
};

/// The source of every delay and of the wall clock. Calls that are due together run in the order of their scheduling.
class Scheduler
{
public:
    Scheduler() = default;
    virtual ~Scheduler() = default;
    Q_DISABLE_COPY_MOVE(Scheduler)

    [[nodiscard]] Timer after(std::chrono::milliseconds delay, std::function<void()> call);
    [[nodiscard]] Timer every(std::chrono::milliseconds interval, std::function<void()> call);

    /// The wall clock, in local time.
    virtual QDateTime now() const = 0;

    /// The time since the scheduler's creation; it never jumps.
    virtual std::chrono::microseconds elapsed() const = 0;

protected:
    /// When the earliest call is due, on the scale of `elapsed()`.
    std::optional<std::chrono::microseconds> nextDueTime();

    /// Runs the earliest call, if it is due.
    void runNextDueCall();

    virtual void nextDueTimeChanged() {}

private:
    Timer start(std::chrono::milliseconds delay, Timer::Task task);

    std::multimap<std::chrono::microseconds, std::weak_ptr<Timer::Task>> _agenda;
};

/// The scheduler of the current run.
Scheduler& scheduler();

}  // namespace kelvo
