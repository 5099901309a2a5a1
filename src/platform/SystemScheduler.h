#pragma once

#include "platform/Scheduler.h"

#include <QTimer>

namespace kelvo {

/// The scheduler of the real app: one timer on the event loop, set for the earliest call.
class SystemScheduler final : public Scheduler
{
public:
    SystemScheduler();

    QDateTime now() const override;
    std::chrono::microseconds elapsed() const override;

private:
    void nextDueTimeChanged() override;

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    QTimer _wakeUp;
};

}  // namespace kelvo
