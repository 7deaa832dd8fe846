#pragma once
// The uncertainty study of a calculation: the calculation is a function of its inputs, each input
// exact or uncertain; the study draws the uncertain ones many times, computes the results for
// each draw and reports how the results spread, what interval holds them at a level, and which
// input drives each result most.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "study/statistics.h"
#include "study/uncertainty.h"

namespace velmar::study {

struct StudyInput {
    std::string symbol;
    Uncertainty uncertainty;
    bool whole = false;  // a count: drawn values are rounded to whole numbers
};

// The results of the calculation for the inputs' values, in the order of the inputs; a result
// that is not finite (NaN) has no value for those values. Called from several threads at once.
using Model = std::function<void(std::span<const Real> inputs, std::span<Real> results)>;

struct StudySettings {
    long samples = 100000;
    std::uint64_t seed = 1;
    Real level = 95;         // percent of the samples the interval holds, above 0 and below 100
    int bins = 40;           // of the histogram
    unsigned threads = 0;    // 0: one per core; the figures are the same for any number
};

struct Interval {
    Real low = 0, high = 0;
};

struct Share {
    std::string symbol;
    Real share = 0;  // of the result's variance, from 0 to 1
};

struct ResultStudy {
    long withValue = 0, withoutValue = 0;
    // The figures of the samples with a value; all 0 where there is none.
    Real mean = 0, sd = 0, median = 0;
    Interval interval;
    // The lowest and highest result over the ranges, where every uncertain input is a range
    // (SearchBounds, study/bounds.h).
    std::optional<Interval> bounds;
    Histogram histogram;
    std::vector<Share> sensitivity;  // largest share first; empty where no input moves the result
};

// Every sample gave the result a value, and the same one: the inputs drawn do not move it, and
// there is no spread to study.
inline bool IsConstant(const ResultStudy& result) {
    const std::vector<Real>& edges = result.histogram.edges;
    return result.withValue > 0 && result.withoutValue == 0 && !edges.empty() && edges.front() == edges.back();
}

struct Study {
    StudySettings settings;
    std::vector<StudyInput> inputs;
    std::vector<ResultStudy> results;
};

// True where at least one input is uncertain: only then is there anything to study.
bool AnyUncertain(const std::vector<StudyInput>& inputs);

// How many values of an input alone measure its share of a result's variance.
constexpr long kSensitivityPoints = 1000;

// Throws std::invalid_argument where the settings are out of their ranges.
Study RunStudy(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model,
               const StudySettings& settings = {});

}  // namespace velmar::study
