#pragma once

#include "frontend/shell/navigation/ScreenTable.h"

namespace kelvo {

/// Every screen of the app, for start-up to hand to `ViewHandler`.
ScreenTable appScreens();

}  // namespace kelvo
