#pragma once
// Ranges of results: the lowest and highest value of each number of a result over every
// combination of the inputs given as ranges, found at the corners of the box the ranges span and
// on a grid of points inside it, so that a result that is not monotonic in an input is still
// bounded honestly. Where so many inputs are ranges that even three points each would exceed the
// limit, the box is sampled instead, and the report says so.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/support.h"
#include "calc/outcome.h"

namespace velmar::cli {

using Values = std::vector<Real>;

struct RangedInput {
    std::size_t index;  // into the values
    std::string symbol;
    Span span;
    bool whole = false;  // takes whole numbers only: the grid's points are rounded
};

struct Extreme {
    Real value = 0;
    Values inputs;
};

struct NumberRange {
    std::string name, unit;
    std::optional<Extreme> lowest, highest;  // nothing: the number has no value anywhere
};

struct RangeReport {
    std::vector<RangedInput> ranged;
    std::vector<NumberRange> numbers;
    long points = 0;        // combinations computed
    long withoutValue = 0;  // of those, where the formula has none
    bool sampled = false;   // the box was sampled, not every combination of the grid computed
    int decimals = 2;       // as the numbers are written
};

// A number as a range writes it: with the report's decimals; "?" where it cannot be written.
std::string RangeNumberText(Real value, int decimals);

// The numbers of a result at the given values; nothing where the formula has no value.
using NumbersAt = std::function<std::optional<std::vector<calc::ResultNumber>>(const Values&)>;

// At most this many combinations are computed, however many inputs are ranges.
constexpr long kMaxPoints = 50000;

// values holds the inputs' values (the ranged ones are varied); the numbers' names and units come
// from names.
RangeReport ComputeRange(const Values& values, const std::vector<RangedInput>& ranged,
                         const std::vector<calc::ResultNumber>& names, const NumbersAt& numbersAt,
                         int decimals = 2);

// "Range:         48.57 MPH to 52.18 MPH" and where each end lies, one block per number.
std::string RangeReportText(const RangeReport& report);

}  // namespace velmar::cli
