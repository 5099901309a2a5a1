#pragma once

#include <QString>

#include <memory>

namespace kelvo {

class DockingStationHandler;
class Unit;
class UnitHandler;

/// Makes and owns the device handlers: one for each station type, kept for the run, and one for each unit object,
/// kept for as long as anything else refers to the unit. An unknown type gives an error and a null pointer.
class HandlerFactory
{
public:
    static DockingStationHandler* getImplementationFromDS(const QString& dockingStation);
    static UnitHandler* getImplementation(const std::shared_ptr<Unit>& unit);

    /// Hands the old unit's handler over to a new unit of the same type.
    static void changeUnit(const Unit& oldUnit, const std::shared_ptr<Unit>& newUnit);
    /// Releases the unit's handler and drops it.
    static void deleteUnitHandler(const Unit& unit);
};

}  // namespace kelvo
