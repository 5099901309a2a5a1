#pragma once

#include <QString>

namespace kelvo {

/// The unit's own firmware is updated over its link.
struct IFirmwareUpdateSupported
{
};

/// The firmware of the unit's docking station is updated.
class IDSFirmwareUpdateSupported
{
public:
    virtual ~IDSFirmwareUpdateSupported() = default;

    /// Names the station to the handler factory and to the firmware-update service.
    virtual QString dockingStationType() const = 0;
};

}  // namespace kelvo
