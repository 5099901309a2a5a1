#pragma once

// Every message class. Code that needs only some includes their group, which compiles faster.

#include "fit/custom/tern40/OrvelMesgs.h"
#include "fit/messages/ActivityMesgs.h"
#include "fit/messages/CommonMesgs.h"
#include "fit/messages/HealthMesgs.h"
#include "fit/messages/SettingsMesgs.h"
#include "fit/messages/WorkoutMesgs.h"
