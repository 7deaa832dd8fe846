#include "study/study.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <atomic>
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
        // delta is taken before the mean moves and multiplied by the deviation after it has; the
        // order matters. For 2 then 4: delta 2, mean 3, squares 2 * 1 = 2, variance 2.
        const Real delta = value - mean;
        mean += delta / static_cast<Real>(count);
        squares += delta * (value - mean);
    }
    Real variance() const { return count < 2 ? 0 : squares / static_cast<Real>(count - 1); }
};

// Rounds up, so a last partly filled block counts: kBlockSamples + 1 samples make two blocks.
long BlockCount(long samples) { return (samples + kBlockSamples - 1) / kBlockSamples; }

// A block's samples are drawn and evaluated this many at a time, so that their inputs and results
// stay in the cache and the calculation is called once for the run.
constexpr std::size_t kRunSamples = 256;

// A thread for at least this many blocks.
constexpr long kBlocksAThread = 8;

// One buffer a result, a value a sample, written once by the block that draws the sample; and how
// many of each result's samples have no value.
struct SampleBuffers {
    std::vector<std::unique_ptr<Real[]>> values;
    std::unique_ptr<std::atomic<long>[]> withoutValue;
    // Samples with a value drawn outside its input's range: in all, and per input.
    std::atomic<long> outside{0};
    std::unique_ptr<std::atomic<long>[]> outsideBy;
};

// A thread's buffers for the runs of its blocks: the inputs' values (the exact ones set once, as
// every row and block has the same), the engine's outputs and the results. Made before the threads
// start, so that drawing allocates nothing.
struct RunBuffers {
    std::vector<Real> values, results;
    std::vector<std::uint64_t> bits;
    std::vector<char> outside;  // per sample of the run

    RunBuffers(const std::vector<StudyInput>& inputs, std::size_t resultCount)
        : values(kRunSamples * inputs.size()), results(kRunSamples * resultCount), bits(kRunSamples * inputs.size()),
          outside(kRunSamples) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (inputs[i].uncertainty.uncertain()) continue;
            const Real exact = Draw(inputs[i].uncertainty, 0, inputs[i].whole);
            for (std::size_t row = 0; row < kRunSamples; ++row) values[row * inputs.size() + i] = exact;
        }
    }
};

// Counts the run's samples with a value drawn outside its input's range.
void CountOutside(const std::vector<StudyInput>& inputs, std::size_t rows, const Real* values, char* outside,
                  SampleBuffers& samples) {
    const std::size_t inputCount = inputs.size();
    bool any = false;
    for (std::size_t i = 0; i < inputCount; ++i) {
        const StudyInput& in = inputs[i];
        if (!in.uncertainty.uncertain()) continue;
        long by = 0;
        for (std::size_t row = 0; row < rows; ++row) {
            const Real v = values[row * inputCount + i];
            const bool out = !(v >= in.low && v <= in.high);
            if (out && !any) std::fill_n(outside, rows, 0), any = true;
            if (out) outside[row] = 1;
            by += out ? 1 : 0;
        }
        if (by > 0) samples.outsideBy[i] += by;
    }
    if (any) samples.outside += static_cast<long>(std::count(outside, outside + rows, 1));
}

// Draws one block's samples: for each, the inputs' values in their order, then the results.
void DrawBlock(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model,
               const StudySettings& settings, long block, RunBuffers& buffers, SampleBuffers& samples) {
    std::mt19937_64 engine = BlockEngine(settings.seed, block);
    const std::size_t inputCount = inputs.size();
    Real* const values = buffers.values.data();
    Real* const results = buffers.results.data();
    std::uint64_t* const bits = buffers.bits.data();
    const auto first = static_cast<std::size_t>(block * kBlockSamples);
    const auto end = static_cast<std::size_t>(std::min(settings.samples, (block + 1) * kBlockSamples));
    for (std::size_t at = first; at < end; at += kRunSamples) {
        const std::size_t rows = std::min(kRunSamples, end - at);
        // Every input takes an engine output a sample, in the inputs' order, an exact one too: so
        // that the others' draws stay where they are. Each uncertain input then turns its own into
        // its values.
        for (std::size_t k = 0; k < rows * inputCount; ++k) bits[k] = engine();
        for (std::size_t i = 0; i < inputCount; ++i)
            if (inputs[i].uncertainty.uncertain())
                DrawRun(inputs[i].uncertainty, inputs[i].whole, bits + i, inputCount, rows, values + i);
        CountOutside(inputs, rows, values, buffers.outside.data(), samples);
        std::fill_n(results, rows * resultCount, std::nan(""));
        model(rows, inputCount, values, resultCount, results);
        for (std::size_t r = 0; r < resultCount; ++r) {
            Real* const out = samples.values[r].get() + at;
            long without = 0;
            for (std::size_t row = 0; row < rows; ++row) {
                out[row] = results[row * resultCount + r];
                without += std::isfinite(out[row]) ? 0 : 1;
            }
            if (without > 0) samples.withoutValue[r] += without;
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

// The figures of one result's samples, those without a value (withoutValue of them) dropped first.
void Summarise(std::span<Real> samples, long withoutValue, const StudySettings& settings, ResultStudy& result) {
    const auto withValue = withoutValue == 0 ? samples.end() : std::remove_if(samples.begin(), samples.end(), [](Real v) {
        return !std::isfinite(v);
    });
    result.withoutValue = static_cast<long>(samples.end() - withValue);
    samples = samples.first(static_cast<std::size_t>(withValue - samples.begin()));
    result.withValue = static_cast<long>(samples.size());
    if (samples.empty()) return;
    SampleFigures figures = FiguresOf(samples, settings.bins);
    result.mean = figures.mean;
    result.sd = figures.sd;
    result.histogram = std::move(figures.histogram);
    const Real tail = (1 - settings.level / 100) / 2;
    const std::vector<Real> points =
        PointsAt(samples, {tail, 0.5, 1 - tail}, result.histogram.edges.front(), result.histogram.edges.back());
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

std::vector<std::optional<Uncertainty>> UncertaintiesOf(const std::vector<StudyInput>& inputs) {
    std::vector<std::optional<Uncertainty>> uncertainties;
    for (const StudyInput& input : inputs)
        uncertainties.push_back(input.uncertainty.uncertain() ? std::optional(input.uncertainty) : std::nullopt);
    return uncertainties;
}

Study RunStudy(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model,
               const StudySettings& settings) {
    CheckSettings(settings);
    Study study{settings, inputs, std::vector<ResultStudy>(resultCount)};
    // A thread costs a few tenths of a millisecond to start and feed, which a few blocks of
    // samples repay: no more threads than that, nor than the settings allow.
    const long blocks = BlockCount(settings.samples);
    WorkerPool pool(static_cast<unsigned>(std::clamp<long>((blocks + kBlocksAThread - 1) / kBlocksAThread, 1, settings.threads)));
    {
        // Not filled first: each value is written once, by its block.
        SampleBuffers samples{{}, std::make_unique<std::atomic<long>[]>(resultCount), {0},
                              std::make_unique<std::atomic<long>[]>(inputs.size())};
        const auto count = static_cast<std::size_t>(settings.samples);
        for (std::size_t r = 0; r < resultCount; ++r) samples.values.push_back(std::make_unique_for_overwrite<Real[]>(count));
        std::vector<RunBuffers> buffers(pool.threads(), RunBuffers(inputs, resultCount));
        pool.forEach(blocks, [&](long block, unsigned thread) {
            DrawBlock(inputs, resultCount, model, settings, block, buffers[thread], samples);
        });
        pool.forEach(static_cast<long>(resultCount), [&](long r) {
            const auto index = static_cast<std::size_t>(r);
            ResultStudy& result = study.results[index];
            Summarise({samples.values[index].get(), count}, samples.withoutValue[index], settings, result);
            result.outsideRange = std::min(samples.outside.load(), result.withoutValue);
            for (std::size_t i = 0; i < inputs.size(); ++i) result.outsideRangeBy.push_back(samples.outsideBy[i].load());
            samples.values[index].reset();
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
