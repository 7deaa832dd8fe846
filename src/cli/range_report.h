#pragma once
// The range report of a calculation or a case: the lowest and highest value of each of its
// numbers over every combination of the inputs given as ranges, and where each lies, as the one
// search of study/bounds.h finds them (the study's bounds over the ranges come from the same).

#include <optional>
#include <string>
#include <vector>

#include "cli/support.h"
#include "calc/outcome.h"
#include "study/bounds.h"

namespace velmar::cli {

using Values = std::vector<Real>;

// A ranged input as the command gives it, for the report's text and JSON.
struct RangedInput {
    std::size_t index;  // into the values
    std::string symbol;
    Span span;
};

using study::Extreme;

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

// The search over the study's inputs and model (those that are ranges varied); the numbers'
// names and units come from names, ranged says how the command gave the ranges.
RangeReport ComputeRange(const std::vector<RangedInput>& ranged, const std::vector<calc::ResultNumber>& names,
                         const std::vector<study::StudyInput>& inputs, const study::Model& model, int decimals = 2);

// "Range:         48.57 MPH to 52.18 MPH" and where each end lies, one block per number.
std::string RangeReportText(const RangeReport& report);

}  // namespace velmar::cli
