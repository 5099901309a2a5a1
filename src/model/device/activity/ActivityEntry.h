#pragma once

#include "model/device/DataDefinition.h"

namespace kelvo {

class Activity;

/// One sample of a training log.
struct ActivityEntry : DataDefinition
{
    /// The copy belongs to `activity`, or without one to the same log as its source.
    static ActivityEntry copyActivityEntry(const ActivityEntry& entry, const Activity* activity = nullptr)
    {
        ActivityEntry result = copy(entry);
        if (activity)
            result.logReference = activity;
        return result;
    }

    const Activity* logReference = nullptr;
    int number = 0;
};

}  // namespace kelvo
