#pragma once

#include "platform/Scheduler.h"

#include <chrono>
#include <functional>
#include <list>

namespace kelvo {

/// Any number of one-shot delayed calls that end together: with `cancel()`, or with their owner.
class DelayedSteps
{
public:
    DelayedSteps() = default;
    Q_DISABLE_COPY_MOVE(DelayedSteps)
    ~DelayedSteps() = default;

    void after(std::chrono::milliseconds delay, std::function<void()> step);
    void cancel() { _pending.clear(); }

private:
    std::list<Timer> _pending;
};

}  // namespace kelvo
