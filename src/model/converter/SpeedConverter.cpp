/*
 * Converts speeds and paces by way of metres per second, so that each unit needs one table entry
 * instead of a formula per pair. Both public overloads end in `convertUnchecked`, whose result is
 * replaced by 0 if it is not finite.
 */
#include "model/converter/SpeedConverter.h"

#include "core/utils/Numbers.h"
#include "model/NumberText.h"
#include "model/converter/AltitudeConverter.h"
#include "model/converter/DistanceConverter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvo {
namespace {

/// How a unit relates to metres per second: a speed is a multiple of it, a pace the time for a number of metres.
struct Scale
{
    // A pointer to the code, since an address is a constant and lets `SCALES` be constexpr; the
    // text itself is read in `findScale`.
    const QString* code;
    double factor;
    bool isPace = false;
};

constexpr std::array SCALES{
    Scale{.code = &SpeedUnit::METER_PER_SECOND, .factor = 1},
    Scale{.code = &SpeedUnit::KILOMETER_PER_HOUR, .factor = 3.6},
    Scale{.code = &SpeedUnit::MILES_PER_HOUR, .factor = 2.23693629},
    Scale{.code = &SpeedUnit::FEET_PER_SECOND, .factor = AltitudeConverter::METER_TO_FEET},
    Scale{.code = &SpeedUnit::SECONDS_PER_KILOMETER, .factor = 1000, .isPace = true},
    Scale{.code = &SpeedUnit::SECONDS_PER_MILE, .factor = 1609, .isPace = true},
};

const Scale* findScale(const QString& code)
{
    const auto* found = std::ranges::find_if(SCALES, [&](const Scale& scale) { return *scale.code == code; });
    return found == SCALES.end() ? nullptr : found;
}

}  // namespace

double SpeedConverter::convert(double value) const
{
    // A pace of 0 s/km turned into km/h divides 1000 by 0, and the infinity becomes 0 here. So
    // does the NaN of a text without a number when the units are equal.
    const double result = convertUnchecked(value);
    return std::isfinite(result) ? result : 0;
}

double SpeedConverter::convert(const QString& text) const
{
    return convert(leadingNumber(withDecimalPoint(text)));
}

double SpeedConverter::convertUnchecked(double value) const
{
    if (inputFormat == outputFormat)
        return value;
    // These two pairs skip the table and use the mile factor of `DistanceConverter`, so both
    // directions rest on one number and not on two rounded factors.
    if (inputFormat == SpeedUnit::KILOMETER_PER_HOUR && outputFormat == SpeedUnit::MILES_PER_HOUR)
        return value / DistanceConverter::MILES_TO_KILOMETER;
    if (inputFormat == SpeedUnit::MILES_PER_HOUR && outputFormat == SpeedUnit::KILOMETER_PER_HOUR)
        return value * DistanceConverter::MILES_TO_KILOMETER;

    const Scale* from = findScale(inputFormat);
    const Scale* to = findScale(outputFormat);
    if (!from || !to)
        return 0;
    // A pace divides and a speed multiplies. 36 km/h to s/km is 36 / 3.6 = 10 m/s, then 1000 / 10
    // = 100 s; 300 s/km to km/h is 1000 / 300 * 3.6 = 12.
    const double metresPerSecond = from->isPace ? from->factor / value : value / from->factor;
    return to->isPace ? roundHalfUp(to->factor / metresPerSecond) : metresPerSecond * to->factor;
}

}  // namespace kelvo
