#pragma once

#include "fit/custom/BaseType.h"

namespace kelvo::fit {

/// How a blood-pressure measurement went.
struct BpStatus : BaseType<BpStatus>
{
    constexpr BpStatus(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType NO_ERROR{0}, ERROR_IRREGULAR_HEART_RATE{4}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 4}>();
};

/// Whether the heartbeat was regular.
struct HrType : BaseType<HrType>
{
    constexpr HrType(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType NORMAL{0}, IRREGULAR{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

}  // namespace kelvo::fit
