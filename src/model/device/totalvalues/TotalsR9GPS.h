#pragma once

#include "model/device/totalvalues/Totals.h"

#include <QDateTime>

#include <cstdint>

namespace kelvo {

/// The totals of the GPS computer, which also remembers when they were last reset.
class TotalsR9GPS : public Totals
{
public:
    void reset() override;

    /// Invalid when the unit holds an impossible date.
    KELVO_PROPERTY(QDateTime, resetDate, {});

    /// The date's three bytes as read from the unit, to write back while `resetDate` is invalid.
    std::uint32_t storedResetDate = 0;
};

}  // namespace kelvo
