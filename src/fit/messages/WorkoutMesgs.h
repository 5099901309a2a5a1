#pragma once

#include "fit/Mesg.h"
#include "fit/Profile.h"
#include "fit/profile/Accessors.h"
#include "fit/profile/ActivityTypes.h"
#include "fit/profile/WorkoutTypes.h"

namespace kelvo::fit {

/// The messages of course, workout and schedule files: `CourseMesg`, `CoursePointMesg`, `WorkoutMesg`,
/// `WorkoutStepMesg`, `ScheduleMesg`.
#define KELVO_FIT_TABLE "fit/profile/workout.def"
#include "fit/profile/declare.inc"

}  // namespace kelvo::fit
