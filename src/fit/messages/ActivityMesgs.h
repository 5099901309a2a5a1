#pragma once

#include "fit/Mesg.h"
#include "fit/MesgWithEvent.h"
#include "fit/Profile.h"
#include "fit/profile/Accessors.h"
#include "fit/profile/ActivityTypes.h"
#include "fit/profile/SettingsTypes.h"

namespace kelvo::fit {

/// The messages of an activity file: `ActivityMesg`, `SessionMesg`, `LapMesg`, `LengthMesg`, `RecordMesg`, `EventMesg`,
/// `DeviceInfoMesg`, `HrvMesg`.
#define KELVO_FIT_TABLE "fit/profile/activity.def"
#include "fit/profile/declare.inc"

}  // namespace kelvo::fit
