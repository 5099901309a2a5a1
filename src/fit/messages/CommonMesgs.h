#pragma once

#include "fit/Mesg.h"
#include "fit/Profile.h"
#include "fit/profile/Accessors.h"
#include "fit/profile/ActivityTypes.h"
#include "fit/profile/SettingsTypes.h"

namespace kelvo::fit {

/// The messages that say what a file is and what a device can do: `FileIdMesg`, `FileCreatorMesg`, `SoftwareMesg`,
/// `SlaveDeviceMesg`, `CapabilitiesMesg`, `FileCapabilitiesMesg`, `MesgCapabilitiesMesg`, `FieldCapabilitiesMesg`.
#define KELVO_FIT_TABLE "fit/profile/common.def"
#include "fit/profile/declare.inc"

}  // namespace kelvo::fit
