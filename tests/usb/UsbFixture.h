#pragma once

#include "support/RunFixture.h"
#include "usb/EmulatedBus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace kelvo {

/// A run on an emulated USB port. The app's delays stay virtual; the traffic takes real time.
class UsbFixture : public RunFixture
{
protected:
    void TearDown() override { endRun(); }

    /// Serves the event loop until the condition holds. Virtual time stands still, unless `step` says how much of it
    /// passes in each round without traffic.
    [[nodiscard]] bool serveUntil(const std::function<bool()>& condition, std::chrono::milliseconds step = 0ms)
    {
        // Only a broken test waits this long.
        const QDeadlineTimer patience(60s);
        while (!condition()) {
            if (patience.hasExpired())
                return false;
            const bool wasIdle = bus.isIdle();
            QCoreApplication::processEvents();
            clock.advance(wasIdle ? step : 0ms);
        }
        return true;
    }

    EmulatedBus bus;
};

}  // namespace kelvo
