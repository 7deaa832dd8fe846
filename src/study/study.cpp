#include "study/study.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <memory>

#include "study/bounds.h"
#include "study/sampler.h"
#include "study/worker_pool.h"

namespace velmar::study {
namespace {

// The running mean and sum of squared deviations of values (Welford).
struct Running {
    long count = 0;
    Real mean = 0, squares = 0;

    void add(Real value) {
        ++count;
        const Real delta = value - mean;
        mean += delta / static_cast<Real>(count);
        squares += delta * (value - mean);
    }
    Real variance() const { return count < 2 ? 0 : squares / static_cast<Real>(count - 1); }
};

long BlockCount(long samples) { return (samples + kBlockSamples - 1) / kBlockSamples; }

// A block's samples are drawn and evaluated this many at a time, so that their inputs and results
// stay in the cache and the calculation is called once for the run.
constexpr std::size_t kRunSamples = 256;

// One buffer a result, a value a sample, written once by the block that draws the sample.
using SampleBuffers = std::vector<std::unique_ptr<Real[]>>;

// Draws one block's samples: for each, the inputs' values in their order, then the results.
void DrawBlock(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model,
               const StudySettings& settings, long block, const SampleBuffers& samples) {
    std::mt19937_64 engine = BlockEngine(settings.seed, block);
    const std::size_t inputCount = inputs.size();
    std::vector<Real> values(kRunSamples * inputCount), results(kRunSamples * resultCount);
    // An exact input keeps its value; it still takes its engine output, so that the others' draws
    // stay where they are.
    std::vector<char> drawn(inputCount);
    std::vector<Real> exact(inputCount);
    for (std::size_t i = 0; i < inputCount; ++i) {
        drawn[i] = inputs[i].uncertainty.uncertain();
        if (!drawn[i]) exact[i] = Draw(inputs[i].uncertainty, 0, inputs[i].whole);
    }
    const auto first = static_cast<std::size_t>(block * kBlockSamples);
    const auto end = static_cast<std::size_t>(std::min(settings.samples, (block + 1) * kBlockSamples));
    for (std::size_t at = first; at < end; at += kRunSamples) {
        const std::size_t rows = std::min(kRunSamples, end - at);
        Real* value = values.data();
        for (std::size_t row = 0; row < rows; ++row)
            for (std::size_t i = 0; i < inputCount; ++i) {
                const std::uint64_t bits = engine();
                *value++ = drawn[i] ? Draw(inputs[i].uncertainty, bits, inputs[i].whole) : exact[i];
            }
        std::fill_n(results.begin(), rows * resultCount, std::nan(""));
        model(rows, inputCount, values.data(), resultCount, results.data());
        for (std::size_t r = 0; r < resultCount; ++r) {
            Real* const out = samples[r].get() + at;
            for (std::size_t row = 0; row < rows; ++row) out[row] = results[row * resultCount + r];
        }
    }
}

void CheckSettings(const StudySettings& settings) {
    if (settings.samples < 1) throw std::invalid_argument("a study takes at least one sample");
    if (!(settings.level > 0 && settings.level < 100))
        throw std::invalid_argument("a study's level lies above 0 and below 100 percent");
    if (settings.bins < 1) throw std::invalid_argument("a study's histogram takes at least one bin");
    if (settings.threads < 1) throw std::invalid_argument("a study takes at least one thread");
}

// The figures of one result's samples, those without a value dropped first.
void Summarise(std::span<Real> samples, const StudySettings& settings, ResultStudy& result) {
    const auto withValue = std::remove_if(samples.begin(), samples.end(), [](Real v) { return !std::isfinite(v); });
    result.withoutValue = static_cast<long>(samples.end() - withValue);
    samples = samples.first(static_cast<std::size_t>(withValue - samples.begin()));
    result.withValue = static_cast<long>(samples.size());
    if (samples.empty()) return;
    SampleFigures figures = FiguresOf(samples, settings.bins);
    result.mean = figures.mean;
    result.sd = figures.sd;
    result.histogram = std::move(figures.histogram);
    const Real tail = (1 - settings.level / 100) / 2;
    const std::vector<Real> points = PointsAt(samples, {tail, 0.5, 1 - tail});
    result.interval = {points[0], points[2]};
    result.median = points[1];
}

// Each uncertain input's share of each result's variance. The input alone takes the values at the
// middles of kSensitivityPoints strata of equal probability, every other input its central value:
// a one-dimensional variance that far fewer points measure far better than random draws would.
void Sensitivities(const std::vector<StudyInput>& inputs, const Model& model, WorkerPool& pool, Study& study) {
    const std::size_t resultCount = study.results.size();
    std::vector<std::size_t> uncertain;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].uncertainty.uncertain()) uncertain.push_back(i);
    // variances[k][r]: of result r with the k-th uncertain input alone.
    std::vector<std::vector<Real>> variances(uncertain.size(), std::vector<Real>(resultCount, 0));
    pool.forEach(static_cast<long>(uncertain.size()), [&](long k) {
        const std::size_t index = uncertain[static_cast<std::size_t>(k)];
        std::vector<Real> values(inputs.size()), results(resultCount);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            values[i] = inputs[i].whole ? std::round(inputs[i].uncertainty.central()) : inputs[i].uncertainty.central();
        std::vector<Running> running(resultCount);
        for (long point = 0; point < kSensitivityPoints; ++point) {
            const Real p = (static_cast<Real>(point) + 0.5) / static_cast<Real>(kSensitivityPoints);
            values[index] = Quantile(inputs[index].uncertainty, p, inputs[index].whole);
            std::fill(results.begin(), results.end(), std::nan(""));
            model(values, results);
            for (std::size_t r = 0; r < resultCount; ++r)
                if (std::isfinite(results[r])) running[r].add(results[r]);
        }
        for (std::size_t r = 0; r < resultCount; ++r) variances[static_cast<std::size_t>(k)][r] = running[r].variance();
    });
    for (std::size_t r = 0; r < resultCount; ++r) {
        Real sum = 0;
        for (const std::vector<Real>& v : variances) sum += v[r];
        if (!(sum > 0)) continue;
        std::vector<Share>& shares = study.results[r].sensitivity;
        for (std::size_t k = 0; k < uncertain.size(); ++k) shares.push_back({inputs[uncertain[k]].symbol, variances[k][r] / sum});
        std::stable_sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) { return a.share > b.share; });
    }
}

bool EveryUncertainIsRange(const std::vector<StudyInput>& inputs) {
    return std::all_of(inputs.begin(), inputs.end(), [](const StudyInput& input) {
        return !input.uncertainty.uncertain() || input.uncertainty.shape == Shape::kUniform;
    });
}

}  // namespace

bool AnyUncertain(const std::vector<StudyInput>& inputs) {
    return std::any_of(inputs.begin(), inputs.end(), [](const StudyInput& input) { return input.uncertainty.uncertain(); });
}

Study RunStudy(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model,
               const StudySettings& settings) {
    CheckSettings(settings);
    Study study{settings, inputs, std::vector<ResultStudy>(resultCount)};
    // No more threads than any phase has items for.
    const long items = std::max({BlockCount(settings.samples), static_cast<long>(resultCount),
                                 static_cast<long>(inputs.size())});
    WorkerPool pool(static_cast<unsigned>(std::min<long>(settings.threads, items)));
    {
        // Not filled first: each value is written once, by its block.
        SampleBuffers samples;
        const auto count = static_cast<std::size_t>(settings.samples);
        for (std::size_t r = 0; r < resultCount; ++r) samples.push_back(std::make_unique_for_overwrite<Real[]>(count));
        pool.forEach(BlockCount(settings.samples),
                     [&](long block) { DrawBlock(inputs, resultCount, model, settings, block, samples); });
        pool.forEach(static_cast<long>(resultCount), [&](long r) {
            const auto index = static_cast<std::size_t>(r);
            Summarise({samples[index].get(), count}, settings, study.results[index]);
            samples[index].reset();
        });
    }
    Sensitivities(inputs, model, pool, study);
    if (AnyUncertain(inputs) && EveryUncertainIsRange(inputs)) {
        const BoundsSearch search = SearchBounds(inputs, resultCount, model);
        for (std::size_t r = 0; r < resultCount; ++r) {
            const ResultBounds& b = search.results[r];
            if (b.lowest && b.highest) study.results[r].bounds = Interval{b.lowest->value, b.highest->value};
        }
    }
    return study;
}

}  // namespace velmar::study
