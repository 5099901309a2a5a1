/*
 * Combines the shared counters of `Totals` with a second set for bike 2, and with calories and
 * uphill and downhill distances for both. A counter added here also needs a line in `reset()`, or
 * it survives a reset.
 */
#pragma once

#include "model/device/totalvalues/Totals.h"

namespace kelvo {

/// The totals of the wireless computer, which counts for two bikes.
class TotalsR41WLX : public Totals,
                     public ITotalDistance2,
                     public ITotalTrainingTime2,
                     public ITotalCal1,
                     public ITotalCal2,
                     public ITotalAltiUp2,
                     public ITotalAltiDown2,
                     public IMaximumAltitude2,
                     public ITotalDistanceUp1,
                     public ITotalDistanceUp2,
                     public ITotalDistanceDown1,
                     public ITotalDistanceDown2
{
public:
    void reset() override;
};

}  // namespace kelvo
