#pragma once

#include "model/device/Unit.h"
#include "model/device/activity/Activity.h"
#include "model/device/activity/ActivityEntry.h"

#include <memory>

namespace kelvo {

/// Makes logs and samples with the flags of those values set that the recording unit's family supplies.
class ActivityFactory
{
public:
    static std::shared_ptr<Activity> createActivityFromUnitType(const std::shared_ptr<Unit>& unit);

    /// The entry is not added to the log.
    static ActivityEntry createLogEntryFromLog(const Activity& activity);
};

}  // namespace kelvo
