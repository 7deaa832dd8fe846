#include "calc/result_text.h"

#include <cmath>

#include "core/number_text.h"

namespace velmar::calc {
namespace {

// Results at or beyond this size no longer fit the result line with their unit.
constexpr Real kLargestWritable = 1e15;

}  // namespace

const char* const kNoValueText = "No value - the formula has none for these inputs";

std::string Two(Real value) { return core::NumberText(value, 2); }

bool IsWritable(std::optional<Real> value) {
    return value && std::isfinite(*value) && std::fabs(*value) < kLargestWritable;
}

std::optional<std::string> ResultTextOf(std::optional<Real> value) {
    if (!IsWritable(value)) return std::nullopt;
    return Two(*value);
}

}  // namespace velmar::calc
