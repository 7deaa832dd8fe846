#include "study/study.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "study/bounds.h"
#include "study/sampler.h"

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

// Runs work(block) for every block, spread over the threads; each block is one call.
void ForEachBlock(long blocks, unsigned threads, const std::function<void(long)>& work) {
    if (threads == 0) threads = std::max(1U, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<long>(threads, blocks));
    if (threads <= 1) {
        for (long b = 0; b < blocks; ++b) work(b);
        return;
    }
    std::atomic<long> next{0};
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (long b = next++; b < blocks; b = next++) work(b);
        });
}

// Draws one block's samples: for each, the inputs' values, then the results.
template <typename Use>
void DrawBlock(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model,
               const StudySettings& settings, long block, Use use) {
    std::mt19937_64 engine = BlockEngine(settings.seed, block);
    std::vector<Real> values(inputs.size()), results(resultCount);
    // An exact input keeps its value; it still takes its engine output, so that the others' draws
    // stay where they are.
    std::vector<char> drawn(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        drawn[i] = inputs[i].uncertainty.uncertain();
        if (!drawn[i]) values[i] = Draw(inputs[i].uncertainty, 0, inputs[i].whole);
    }
    const long first = block * kBlockSamples, end = std::min(settings.samples, first + kBlockSamples);
    for (long sample = first; sample < end; ++sample) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const std::uint64_t bits = engine();
            if (drawn[i]) values[i] = Draw(inputs[i].uncertainty, bits, inputs[i].whole);
        }
        std::fill(results.begin(), results.end(), std::nan(""));
        model(values, results);
        use(sample, results);
    }
}

void CheckSettings(const StudySettings& settings) {
    if (settings.samples < 1) throw std::invalid_argument("a study takes at least one sample");
    if (!(settings.level > 0 && settings.level < 100))
        throw std::invalid_argument("a study's level lies above 0 and below 100 percent");
    if (settings.bins < 1) throw std::invalid_argument("a study's histogram takes at least one bin");
}

// The figures of one result's samples, those without a value dropped first.
void Summarise(std::vector<Real>& samples, const StudySettings& settings, ResultStudy& result) {
    const auto withValue = std::remove_if(samples.begin(), samples.end(), [](Real v) { return !std::isfinite(v); });
    result.withoutValue = static_cast<long>(samples.end() - withValue);
    samples.erase(withValue, samples.end());
    result.withValue = static_cast<long>(samples.size());
    if (samples.empty()) return;
    const MeanSpread figures = MeanAndSpread(samples);
    result.mean = figures.mean;
    result.sd = figures.sd;
    result.histogram = HistogramOf(samples, settings.bins);
    const Real tail = (1 - settings.level / 100) / 2;
    const std::vector<Real> points = PointsAt(samples, {tail, 0.5, 1 - tail});
    result.interval = {points[0], points[2]};
    result.median = points[1];
}

// Each uncertain input's share of each result's variance. The input alone takes the values at the
// middles of kSensitivityPoints strata of equal probability, every other input its central value:
// a one-dimensional variance that far fewer points measure far better than random draws would.
void Sensitivities(const std::vector<StudyInput>& inputs, const Model& model, const StudySettings& settings,
                   Study& study) {
    const std::size_t resultCount = study.results.size();
    std::vector<std::size_t> uncertain;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].uncertainty.uncertain()) uncertain.push_back(i);
    // variances[k][r]: of result r with the k-th uncertain input alone.
    std::vector<std::vector<Real>> variances(uncertain.size(), std::vector<Real>(resultCount, 0));
    ForEachBlock(static_cast<long>(uncertain.size()), settings.threads, [&](long k) {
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
    const long blocks = BlockCount(settings.samples);
    std::vector<std::vector<Real>> samples(resultCount, std::vector<Real>(static_cast<std::size_t>(settings.samples)));
    ForEachBlock(blocks, settings.threads, [&](long block) {
        DrawBlock(inputs, resultCount, model, settings, block, [&](long sample, std::span<const Real> results) {
            for (std::size_t r = 0; r < resultCount; ++r) samples[r][static_cast<std::size_t>(sample)] = results[r];
        });
    });
    ForEachBlock(static_cast<long>(resultCount), settings.threads, [&](long r) {
        const auto index = static_cast<std::size_t>(r);
        Summarise(samples[index], settings, study.results[index]);
        std::vector<Real>().swap(samples[index]);
    });
    Sensitivities(inputs, model, settings, study);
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
