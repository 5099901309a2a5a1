#pragma once

#include "model/device/CapabilityHolder.h"
#include "model/device/PropertyObject.h"

#include <QString>

#include <memory>

namespace kelvo {

class Unit;

/// The settings of a unit, in the model's internal units. Each setting is a capability interface that a family's class
/// implements or not. Nothing is checked here: the bounds are for the editors.
class Settings : public CapabilityHolder, public virtual PropertyObject
{
public:
    /// A `DistanceFormat` code. Whoever changes the speed unit sets it to match (`SpeedUnit::distanceUnitFor`).
    KELVO_PROPERTY(QString, distanceUnit, {});

    std::weak_ptr<Unit> unit;
};

}  // namespace kelvo
