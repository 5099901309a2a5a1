#pragma once

#include "model/device/Unit.h"
#include "model/device/UnitInterfaces.h"
#include "model/device/firmware/FirmwareInterfaces.h"

namespace kelvo {

/// The GPS computer, which is plugged in directly.
class UnitR9GPS : public Unit, public ILogList, public IAgpsSupported, public IFirmwareUpdateSupported
{
public:
    /// Seconds between two log entries.
    static constexpr double SAMPLING_RATE = 5;

    UnitR9GPS() { type = R9GPS; }
};

}  // namespace kelvo
