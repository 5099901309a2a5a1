#pragma once

#include "model/device/Unit.h"
#include "model/device/UnitInterfaces.h"
#include "model/device/firmware/FirmwareInterfaces.h"
#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// The wireless computer, which is reached through its docking station.
class UnitR41WLX : public Unit, public ILogList, public IDSFirmwareUpdateSupported
{
public:
    static inline const QString DOCKING_STATION_TYPE = u"R41WLX"_s;

    UnitR41WLX() { type = R41WLX; }

    QString dockingStationType() const override { return DOCKING_STATION_TYPE; }
};

}  // namespace kelvo
