#pragma once

#include "model/device/CapabilityHolder.h"
#include "model/device/totalvalues/interfaces/TotalsInterfaces.h"

#include <memory>

namespace kelvo {

class Unit;

/// The lifetime counters of a unit. Every family keeps these five; further ones are capabilities of its own class.
class Totals : public CapabilityHolder,
               public TotalsBounds,
               public ITotalDistance1,
               public ITotalTrainingTime1,
               public IMaximumAltitude1,
               public ITotalAltiUp1,
               public ITotalAltiDown1
{
public:
    /// Sets all counters to 0. The unit itself follows when the totals are next written to it.
    virtual void reset();

    std::weak_ptr<Unit> unit;
};

}  // namespace kelvo
