/*
 * Runs Qt's animations on a scheduler's time: between start and stop a repeating timer advances
 * them, and the elapsed time is read from the same clock.
 */
#include "support/ui/VirtualAnimationDriver.h"

namespace kelvo {

VirtualAnimationDriver::VirtualAnimationDriver(Scheduler& clock) : _clock(clock)
{
    install();
}

VirtualAnimationDriver::~VirtualAnimationDriver()
{
    uninstall();
}

qint64 VirtualAnimationDriver::elapsed() const
{
    // Counted from the latest start, in whole milliseconds: 16,700 µs give 16.
    return (_clock.elapsed() - _startTime) / 1ms;
}

void VirtualAnimationDriver::start()
{
    _startTime = _clock.elapsed();
    _frames = _clock.every(16ms, [this] { advance(); });
    QAnimationDriver::start();
}

void VirtualAnimationDriver::stop()
{
    _frames.cancel();
    QAnimationDriver::stop();
}

}  // namespace kelvo
