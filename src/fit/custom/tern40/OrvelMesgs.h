#pragma once

#include "fit/Mesg.h"
#include "fit/custom/tern40/OrvelMarkerTERN40Mesg.h"
#include "fit/profile/Accessors.h"

namespace kelvo::fit {

/// Our own messages for the training logs of the TERN40 GPS computer: `OrvelLogMesg`, `OrvelLapMesg`, `OrvelBreakMesg`,
/// `OrvelRecordMesg`.
#define KELVO_FIT_TABLE "fit/custom/tern40/orvel.def"
#include "fit/profile/declare.inc"

}  // namespace kelvo::fit
