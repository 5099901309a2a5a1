/*
 * Maps the type code of a unit or docking station to translated texts or to a new unit object, by
 * comparing it with the known codes in turn.
 */
#include "model/device/UnitFactory.h"

#include "core/language/LanguageManager.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/UnitR9GPS.h"
#include "platform/Text.h"

namespace kelvo {

QString UnitFactory::formatUnit(const QString& unitType)
{
    if (unitType == Unit::R41WLX)
        return LanguageManager::getString(u"UNIT_R41WLX"_s);
    if (unitType == Unit::R9GPS)
        return LanguageManager::getString(u"UNIT_R9GPS"_s);
    return {};
}

QString UnitFactory::hashtag(const QString& unitType)
{
    if (unitType == Unit::R41WLX)
        return LanguageManager::getString(u"UNIT_R41WLX_HASHTAG"_s);
    if (unitType == Unit::R9GPS)
        return LanguageManager::getString(u"UNIT_R9GPS_HASHTAG"_s);
    return {};
}

std::shared_ptr<Unit> UnitFactory::createUnitFromDSType(const QString& dockingStationType)
{
    // The station reports "R41WLX" but the unit "R4.1WLX", so `Unit::R41WLX` would not match here.
    // The GPS computer has no station and goes by its own type.
    if (dockingStationType == UnitR41WLX::DOCKING_STATION_TYPE)
        return std::make_shared<UnitR41WLX>();
    if (dockingStationType == Unit::R9GPS)
        return std::make_shared<UnitR9GPS>();
    return nullptr;
}

}  // namespace kelvo
