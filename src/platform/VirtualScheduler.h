#pragma once

#include "platform/Scheduler.h"

namespace kelvo {

/// A scheduler whose time passes only on request, so that minutes of device pacing run at once and always alike.
class VirtualScheduler final : public Scheduler
{
public:
    QDateTime now() const override;
    std::chrono::microseconds elapsed() const override { return _elapsed; }

    /// Sets the wall clock; pending delays are not affected.
    void setNow(const QDateTime& now);

    /// Lets time pass, running the calls that fall due and, between them, the events that they post.
    void advance(std::chrono::microseconds duration);

    /// Jumps to the next call and runs it. When none is due by `limit`, jumps there instead and gives false.
    bool runNextCall(std::chrono::microseconds limit);

private:
    std::chrono::microseconds _elapsed{0};
    QDateTime _start{QDate(2024, 6, 15), QTime(12, 0), Qt::UTC};
};

}  // namespace kelvo
