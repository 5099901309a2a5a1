#pragma once

#include "fit/Mesg.h"
#include "fit/profile/Accessors.h"
#include "fit/profile/ActivityTypes.h"
#include "fit/profile/SettingsTypes.h"
#include "fit/profile/WorkoutTypes.h"

namespace kelvo::fit {

/// The messages of settings, sport and goal files: `DeviceSettingsMesg`, `UserProfileMesg`, `HrmProfileMesg`,
/// `SdmProfileMesg`, `BikeProfileMesg`, `ZonesTargetMesg`, `SportMesg`, `HrZoneMesg`, `SpeedZoneMesg`,
/// `CadenceZoneMesg`, `PowerZoneMesg`, `MetZoneMesg`, `GoalMesg`.
#define KELVO_FIT_TABLE "fit/profile/settings.def"
#include "fit/profile/declare.inc"

}  // namespace kelvo::fit
