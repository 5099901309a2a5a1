#include "communication/HandlerFactory.h"

#include "communication/DockingStations.h"
#include "communication/R41WLX/R41WLXDSHandler.h"
#include "communication/R41WLX/R41WLXHandler.h"
#include "communication/R9GPS/R9GPSDSHandler.h"
#include "communication/R9GPS/R9GPSHandler.h"
#include "core/logging/ErrorLogging.h"
#include "model/device/Unit.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <map>
#include <utility>
#include <vector>

namespace kelvo {
namespace {

const QString SOURCE = u"HandlerFactory"_s;

struct HandlerTable
{
    std::map<QString, std::unique_ptr<DockingStationHandler>> stations;
    /// A handler keeps its unit alive, and so the key valid.
    std::map<const Unit*, std::unique_ptr<UnitHandler>> units;
};

HandlerTable& handlers()
{
    return RunScope::instance<HandlerTable>();
}

void reportError(const QString& message, const QString& source = {})
{
    ErrorLogging::getInstance().receiveMessageFromStaticFunction({.message = message, .errorTarget = source});
}

std::unique_ptr<DockingStationHandler> makeStationHandler(const QString& type)
{
    if (type == DockingStations::R41WLX)
        return std::make_unique<R41WLXDSHandler>();
    if (type == DockingStations::R9GPS)
        return std::make_unique<R9GPSDSHandler>();
    return nullptr;
}

std::unique_ptr<UnitHandler> makeUnitHandler(const QString& type)
{
    if (type == Unit::R41WLX)
        return std::make_unique<R41WLXHandler>();
    if (type == Unit::R9GPS)
        return std::make_unique<R9GPSHandler>();
    return nullptr;
}

/// Every reconnection makes a new unit, and a unit holds all the rides downloaded from it.
void dropAbandonedUnits()
{
    std::vector<const Unit*> abandoned;
    for (const auto& [unit, handler] : handlers().units) {
        const std::weak_ptr<Unit> reference = handler->unit();
        if (reference.use_count() == 1)
            abandoned.push_back(unit);
    }
    for (const Unit* unit : abandoned)
        HandlerFactory::deleteUnitHandler(*unit);
}

}  // namespace

DockingStationHandler* HandlerFactory::getImplementationFromDS(const QString& dockingStation)
{
    auto& stations = handlers().stations;
    if (const auto known = stations.find(dockingStation); known != stations.end())
        return known->second.get();

    auto handler = makeStationHandler(dockingStation);
    if (!handler) {
        reportError(u"HandlerFactory: unknown type:"_s + dockingStation);
        return nullptr;
    }
    return (stations[dockingStation] = std::move(handler)).get();
}

UnitHandler* HandlerFactory::getImplementation(const std::shared_ptr<Unit>& unit)
{
    auto& units = handlers().units;
    if (const auto known = units.find(unit.get()); known != units.end())
        return known->second.get();

    auto handler = unit ? makeUnitHandler(unit->type) : nullptr;
    if (!handler) {
        reportError(u"getImplementation"_s, SOURCE);
        return nullptr;
    }
    dropAbandonedUnits();
    handler->setUnit(unit);
    return (units[unit.get()] = std::move(handler)).get();
}

void HandlerFactory::changeUnit(const Unit& oldUnit, const std::shared_ptr<Unit>& newUnit)
{
    auto& units = handlers().units;
    if (!units.contains(&oldUnit) || &oldUnit == newUnit.get())
        return;
    if (oldUnit.type != newUnit->type) {
        reportError(u"changeUnit"_s, SOURCE);
        return;
    }
    deleteUnitHandler(*newUnit);
    auto entry = units.extract(&oldUnit);
    entry.key() = newUnit.get();
    entry.mapped()->setUnit(newUnit);
    units.insert(std::move(entry));
}

void HandlerFactory::deleteUnitHandler(const Unit& unit)
{
    auto entry = handlers().units.extract(&unit);
    if (entry.empty())
        return;
    entry.mapped()->destructor();
    entry.mapped().release()->deleteLater();
}

}  // namespace kelvo
