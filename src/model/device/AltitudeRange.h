#pragma once

/// The altitudes that the units can display, in millimetres.
namespace kelvo::altitudeRange {

constexpr int MIN = -999'000;        ///< -999 m
constexpr int MAX = 4'999'000;       ///< 4999 m
constexpr int MIN_FEET = -304'495;   ///< -999 ft
constexpr int MAX_FEET = 5'181'295;  ///< 16999 ft

}  // namespace kelvo::altitudeRange
