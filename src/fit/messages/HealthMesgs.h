#pragma once

#include "fit/Mesg.h"
#include "fit/profile/Accessors.h"
#include "fit/profile/ActivityTypes.h"
#include "fit/profile/HealthTypes.h"

namespace kelvo::fit {

/// The messages of totals, weight, blood-pressure and monitoring files, and padding: `TotalsMesg`, `WeightScaleMesg`,
/// `BloodPressureMesg`, `MonitoringInfoMesg`, `MonitoringMesg`, `PadMesg`.
#define KELVO_FIT_TABLE "fit/profile/health.def"
#include "fit/profile/declare.inc"

}  // namespace kelvo::fit
