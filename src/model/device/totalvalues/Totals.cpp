/*
 * Zeroes the five counters that the families share; subclasses extend `reset()`.
 */
#include "model/device/totalvalues/Totals.h"

namespace kelvo {

void Totals::reset()
{
    maximumAltitude1 = 0;
    totalAltiDown1 = totalAltiUp1 = 0;
    totalDistance1 = 0;
    totalTrainingTime1 = 0;
}

}  // namespace kelvo
