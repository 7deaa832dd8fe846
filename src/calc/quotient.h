#pragma once
// Division for the computations: no value when the divisor is zero.

#include <optional>

#include "calc/screen_def.h"

namespace velmar::calc {

inline std::optional<Real> Quotient(Real numerator, Real divisor) {
    if (divisor == 0) return std::nullopt;
    return numerator / divisor;
}

}  // namespace velmar::calc
