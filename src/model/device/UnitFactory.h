#pragma once

#include "model/device/Unit.h"

#include <QString>

#include <memory>

namespace kelvo {

/// Looks up what belongs to a device family by its type. An unknown type gives an empty text or no unit.
class UnitFactory
{
public:
    /// The display name.
    static QString formatUnit(const QString& unitType);
    static QString hashtag(const QString& unitType);

    /// A blank unit of the station's family, with which to ask for firmware while the station is empty.
    static std::shared_ptr<Unit> createUnitFromDSType(const QString& dockingStationType);
};

}  // namespace kelvo
