/*
 * Holds each timer in a list node, whose iterator stays valid while others come and go, until it
 * fires.
 */
#include "frontend/shell/base/DelayedSteps.h"

#include <utility>

namespace kelvo {

void DelayedSteps::after(std::chrono::milliseconds delay, std::function<void()> step)
{
    const auto entry = _pending.emplace(_pending.end());
    *entry = scheduler().after(delay, [this, entry, step = std::move(step)] {
        _pending.erase(entry);
        step();
    });
}

}  // namespace kelvo
