#pragma once

#include "core/utils/Numbers.h"

#include <cstdint>

namespace kelvo::fit {

/// Conversions to and from the units of FIT fields.
class FitConverter
{
public:
    /// 180° wraps to -180°, which is the same meridian.
    static std::int32_t convertDegreeToSemicircles(double degrees)
    {
        return wrapToInteger<std::int32_t>(degrees / DEGREES_PER_SEMICIRCLE);
    }

    static constexpr double convertSemicirclesToDegree(std::int32_t semicircles)
    {
        return semicircles * DEGREES_PER_SEMICIRCLE;
    }

    static constexpr double convertKilometersPerHourToMetersPerSecond(double speed) { return speed / 3.6; }

private:
    static constexpr double DEGREES_PER_SEMICIRCLE = 180.0 / (1U << 31U);
};

}  // namespace kelvo::fit
