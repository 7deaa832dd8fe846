#pragma once
// The uncertainty study of a calculation: the calculation is a function of its inputs, each input
// exact or uncertain; the study draws the uncertain ones many times, computes the results for
// each draw and reports how the results spread, what interval holds them at a level, and which
// input drives each result most.

#include <cstdint>
#include <limits>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "study/statistics.h"
#include "study/uncertainty.h"

namespace velmar::study {

struct StudyInput {
    std::string symbol;
    Uncertainty uncertainty;
    bool whole = false;  // a count: drawn values are rounded to whole numbers
    // The values the input's field takes: a sample with a value drawn outside them has no value
    // (the calculation gives it none), and the study counts it as such.
    Real low = -std::numeric_limits<Real>::infinity(), high = std::numeric_limits<Real>::infinity();
};

// The calculation a study samples: for one sample, the results for the inputs' values (in the
// order of the inputs); each result is NaN on entry and a result left without a finite value has
// none for those values. A study calls it for runs of samples from several threads at once, each
// run through one plain function that calls the calculation inline, so a sample costs no
// std::function and no allocation: keep the calculation's own work free of them too.
class Model {
public:
    Model() = default;
    template <typename Calculation>
        requires std::invocable<const Calculation&, std::span<const Real>, std::span<Real>> &&
                 (!std::same_as<std::remove_cvref_t<Calculation>, Model>)
    Model(Calculation calculation)  // NOLINT: any calculation is a model
        : calculation_(std::make_shared<const Calculation>(std::move(calculation))), run_(&Run<Calculation>) {}

    // rows samples: inputs rows x inputCount values, results rows x resultCount, NaN on entry.
    void operator()(std::size_t rows, std::size_t inputCount, const Real* inputs, std::size_t resultCount,
                    Real* results) const {
        run_(calculation_.get(), rows, inputCount, inputs, resultCount, results);
    }
    // One sample.
    void operator()(std::span<const Real> inputs, std::span<Real> results) const {
        (*this)(1, inputs.size(), inputs.data(), results.size(), results.data());
    }

private:
    template <typename Calculation>
    static void Run(const void* calculation, std::size_t rows, std::size_t inputCount, const Real* inputs,
                    std::size_t resultCount, Real* results) {
        const Calculation& c = *static_cast<const Calculation*>(calculation);
        for (std::size_t row = 0; row < rows; ++row)
            c(std::span<const Real>(inputs + row * inputCount, inputCount),
              std::span<Real>(results + row * resultCount, resultCount));
    }

    std::shared_ptr<const void> calculation_;
    void (*run_)(const void*, std::size_t, std::size_t, const Real*, std::size_t, Real*) = nullptr;
};

struct StudySettings {
    long samples = 100000;
    std::uint64_t seed = 1;
    Real level = 95;         // percent of the samples the interval holds, above 0 and below 100
    int bins = 40;           // of the histogram
    // The threads that draw and summarise, the caller's among them: the figures are the same for any
    // number. The study takes no count from the system: its callers pass the cores they may use.
    unsigned threads = 1;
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
    // Of the samples without a value, those with a value drawn outside its input's range; and per
    // input (in the inputs' order), the samples whose value of it was drawn outside.
    long outsideRange = 0;
    std::vector<long> outsideRangeBy;
    // The figures of the samples with a value; all 0 where there is none.
    Real mean = 0, sd = 0, median = 0;
    Interval interval;
    // The lowest and highest result over the ranges, where every uncertain input is a range
    // (SearchBounds, study/bounds.h).
    std::optional<Interval> bounds;
    Histogram histogram;
    std::vector<Share> sensitivity;  // largest share first; empty where no input moves the result
};

// Every sample (of more than one) gave the result a value, and the same one: the inputs drawn do
// not move it, and there is no spread to study.
inline bool IsConstant(const ResultStudy& result) {
    const std::vector<Real>& edges = result.histogram.edges;
    return result.withValue > 1 && result.withoutValue == 0 && !edges.empty() && edges.front() == edges.back();
}

struct Study {
    StudySettings settings;
    std::vector<StudyInput> inputs;
    std::vector<ResultStudy> results;
};

// True where at least one input is uncertain: only then is there anything to study.
bool AnyUncertain(const std::vector<StudyInput>& inputs);
// Per input, its uncertainty; nothing where it is exact.
std::vector<std::optional<Uncertainty>> UncertaintiesOf(const std::vector<StudyInput>& inputs);

// How many values of an input alone measure its share of a result's variance.
constexpr long kSensitivityPoints = 1000;

// Throws std::invalid_argument where the settings are out of their ranges.
Study RunStudy(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model,
               const StudySettings& settings = {});

}  // namespace velmar::study
