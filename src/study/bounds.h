#pragma once
// The lowest and highest value of each result over every combination of the inputs given as
// ranges: the one search behind the command line's range report, a study's bounds over the
// ranges and the study window's. It computes the corners of the box the ranges span and a grid of
// points inside it, so that a result that is not monotonic in an input is still bounded honestly;
// where so many inputs are ranges that even three points each would exceed the limit, it samples
// the box instead and searches on from the extremes it found.

#include <optional>
#include <vector>

#include "study/study.h"

namespace velmar::study {

// An input varied over its range: its place among the model's inputs, its ends, and whether it
// takes whole numbers only (the points between the ends are rounded).
struct RangedInput {
    std::size_t index = 0;
    Real low = 0, high = 0;
    bool whole = false;
};

// A result's value at a point of the box, and every input's value there.
struct Extreme {
    Real value = 0;
    std::vector<Real> inputs;
};

struct ResultBounds {
    std::optional<Extreme> lowest, highest;  // nothing: the result has no value anywhere
};

struct BoundsSearch {
    std::vector<ResultBounds> results;
    long points = 0;        // points computed
    long withoutValue = 0;  // of those, where no result has a value
    bool sampled = false;   // the box was sampled, not every point of the grid computed
};

// At most this many points are computed, however many inputs are ranges.
constexpr long kMaxBoundsPoints = 50000;

// values holds every input's value (the ranged ones are varied). The ranged inputs are taken in
// the order of their places, whatever the order they are given in, so that the same box always
// gives the same figures.
BoundsSearch SearchBounds(const std::vector<Real>& values, std::vector<RangedInput> ranged, std::size_t resultCount,
                          const Model& model);

// Over a study's inputs: those that are ranges are varied, every other one keeps its central value.
BoundsSearch SearchBounds(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model);

}  // namespace velmar::study
