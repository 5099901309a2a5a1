/*
 * Clears the counters this class adds, mainly those of the second bike, after the base has cleared
 * the shared ones.
 */
#include "model/device/totalvalues/TotalsR41WLX.h"

namespace kelvo {

void TotalsR41WLX::reset()
{
    Totals::reset();
    maximumAltitude2 = 0;
    totalAltiDown2 = totalAltiUp2 = 0;
    totalCal1 = totalCal2 = 0;
    totalDistance2 = 0;
    totalDistanceDown1 = totalDistanceDown2 = 0;
    totalDistanceUp1 = totalDistanceUp2 = 0;
    totalTrainingTime2 = 0;
}

}  // namespace kelvo
