/*
 * Extends the shared reset by recording the current time as the reset date.
 */
#include "model/device/totalvalues/TotalsR9GPS.h"

#include "platform/Scheduler.h"

namespace kelvo {

void TotalsR9GPS::reset()
{
    Totals::reset();
    resetDate = scheduler().now();
}

}  // namespace kelvo
