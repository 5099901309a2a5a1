/*
 * Moves a clock by hand from one due call to the next, delivering posted events before and after
 * each call, since their handlers may schedule further calls.
 */
#include "platform/VirtualScheduler.h"

#include <QCoreApplication>
#include <QEvent>

namespace kelvo {
namespace {

void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

QDateTime VirtualScheduler::now() const
{
    return _start.addMSecs(_elapsed / 1ms).toLocalTime();
}

void VirtualScheduler::setNow(const QDateTime& now)
{
    // With 5 s elapsed, setting 12:00:00 stores 11:59:55, to which now() adds the 5 s again.
    _start = now.toUTC().addMSecs(-(_elapsed / 1ms));
}

void VirtualScheduler::advance(std::chrono::microseconds duration)
{
    const auto end = _elapsed + duration;
    while (runNextCall(end)) {
    }
}

bool VirtualScheduler::runNextCall(std::chrono::microseconds limit)
{
    deliverPostedEvents();
    const auto due = nextDueTime();
    if (!due || *due > limit) {
        _elapsed = std::max(_elapsed, limit);
        return false;
    }
    // An overdue call runs at the present time; the clock must not go back.
    _elapsed = std::max(_elapsed, *due);
    runNextDueCall();
    deliverPostedEvents();
    return true;
}

}  // namespace kelvo
