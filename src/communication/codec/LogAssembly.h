#pragma once

#include "model/device/activity/Activity.h"
#include "model/device/activity/ActivityEntry.h"

/// The steps of building a log from its records that both device families share.
namespace kelvo::coding {

/// Sets the entry's absolute time and distance: its own, added to those of the log's last entry.
void continueLog(const Activity& log, ActivityEntry& entry);

/// Appends the lap that covers the whole log, which must have an entry.
void appendClosingLap(Activity& log);

}  // namespace kelvo::coding
