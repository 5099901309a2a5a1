#pragma once

#include "platform/Scheduler.h"

#include <QAnimationDriver>

#include <chrono>

namespace kelvo {

/// While it lives, every animation of the thread runs on the given clock, in frames of 16 ms.
class VirtualAnimationDriver final : public QAnimationDriver
{
public:
    explicit VirtualAnimationDriver(Scheduler& clock);
    ~VirtualAnimationDriver() override;

    qint64 elapsed() const override;

protected:
    void start() override;
    void stop() override;

private:
    Scheduler& _clock;
    std::chrono::microseconds _startTime{0};
    Timer _frames;
};

}  // namespace kelvo
