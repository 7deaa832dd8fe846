#pragma once
// Division and square root that give no value where the formula has none, so that a screen
// hands the framework nothing instead of an infinity or a NaN.

#include <cmath>
#include <optional>

#include "calc/screen_def.h"

namespace velmar::calc {

inline std::optional<Real> Divide(Real numerator, Real denominator) {
    if (denominator == 0) return std::nullopt;
    return numerator / denominator;
}

inline std::optional<Real> SquareRoot(Real value) {
    if (value < 0) return std::nullopt;
    return std::sqrt(value);  // libm's, loaded on the first call (late_libraries/math_entries.cpp)
}

}  // namespace velmar::calc
