// Reals to whole device units: round to nearest with ties to even, as every device coordinate
// of the drawing is rounded, and kept within a range that any canvas handles safely.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace meridia {

// Coordinates beyond this many device units either way lie far off any page or bitmap; lines
// are cut to this range before they reach a canvas.
inline constexpr double kMaxDeviceCoordinate = 4194304.0;  // 2^22

// Nearest whole number, halfway cases to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double RoundHalfEven(double value) {
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value * 0.5);
    return rounded;
}

// RoundHalfEven as a 32-bit integer, saturated at the ends of the range; NaN gives 0.
inline std::int32_t RoundToInt32(double value) {
    if (std::isnan(value)) return 0;
    double rounded = RoundHalfEven(value);
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

}  // namespace meridia
