#include "study/study.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "study/sampler.h"

namespace velmar::study {
namespace {

// The running mean and sum of squared deviations of one block's values (Welford), merged block by
// block in the blocks' order (Chan et al.) so that the sum does not depend on the threads.
struct Running {
    long count = 0;
    Real mean = 0, squares = 0;

    void add(Real value) {
        ++count;
        const Real delta = value - mean;
        mean += delta / static_cast<Real>(count);
        squares += delta * (value - mean);
    }
    void merge(const Running& other) {
        if (other.count == 0) return;
        const long total = count + other.count;
        const Real delta = other.mean - mean;
        mean += delta * static_cast<Real>(other.count) / static_cast<Real>(total);
        squares += other.squares + delta * delta * static_cast<Real>(count) * static_cast<Real>(other.count) /
                                       static_cast<Real>(total);
        count = total;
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

// Draws one block's samples: for each, the inputs' values, of which only those that vary take
// their draw (every input takes its two engine outputs all the same), then the results.
template <typename Use>
void DrawBlock(const std::vector<StudyInput>& inputs, const std::vector<bool>& varies, std::size_t resultCount,
               const Model& model, const StudySettings& settings, long block, Use use) {
    std::mt19937_64 engine = BlockEngine(settings.seed, block);
    std::vector<Real> values(inputs.size()), results(resultCount);
    const long first = block * kBlockSamples, end = std::min(settings.samples, first + kBlockSamples);
    for (long sample = first; sample < end; ++sample) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const DrawBits bits = NextBits(engine);
            const Uncertainty& u = inputs[i].uncertainty;
            values[i] = varies[i] ? Draw(u, bits, inputs[i].whole)
                                  : (inputs[i].whole ? std::round(u.central()) : u.central());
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

// Each uncertain input's share of each result's variance, drawn alone with the others central.
void Sensitivities(const std::vector<StudyInput>& inputs, const Model& model, const StudySettings& settings,
                   Study& study) {
    const std::size_t resultCount = study.results.size();
    const long blocks = BlockCount(settings.samples);
    std::vector<std::vector<Real>> variances(resultCount);  // per result, per uncertain input
    std::vector<std::size_t> uncertain;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!inputs[i].uncertainty.uncertain()) continue;
        uncertain.push_back(i);
        std::vector<bool> varies(inputs.size(), false);
        varies[i] = true;
        std::vector<std::vector<Running>> perBlock(static_cast<std::size_t>(blocks), std::vector<Running>(resultCount));
        ForEachBlock(blocks, settings.threads, [&](long block) {
            std::vector<Running>& running = perBlock[static_cast<std::size_t>(block)];
            DrawBlock(inputs, varies, resultCount, model, settings, block, [&](long, std::span<const Real> results) {
                for (std::size_t r = 0; r < resultCount; ++r)
                    if (std::isfinite(results[r])) running[r].add(results[r]);
            });
        });
        for (std::size_t r = 0; r < resultCount; ++r) {
            Running total;
            for (const std::vector<Running>& block : perBlock) total.merge(block[r]);
            variances[r].push_back(total.variance());
        }
    }
    for (std::size_t r = 0; r < resultCount; ++r) {
        Real sum = 0;
        for (Real v : variances[r]) sum += v;
        if (!(sum > 0)) continue;
        std::vector<Share>& shares = study.results[r].sensitivity;
        for (std::size_t k = 0; k < uncertain.size(); ++k)
            shares.push_back({inputs[uncertain[k]].symbol, variances[r][k] / sum});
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
    const std::vector<bool> all(inputs.size(), true);
    ForEachBlock(blocks, settings.threads, [&](long block) {
        DrawBlock(inputs, all, resultCount, model, settings, block, [&](long sample, std::span<const Real> results) {
            for (std::size_t r = 0; r < resultCount; ++r) samples[r][static_cast<std::size_t>(sample)] = results[r];
        });
    });
    for (std::size_t r = 0; r < resultCount; ++r) {
        Summarise(samples[r], settings, study.results[r]);
        std::vector<Real>().swap(samples[r]);
    }
    Sensitivities(inputs, model, settings, study);
    if (AnyUncertain(inputs) && EveryUncertainIsRange(inputs)) {
        const std::vector<std::optional<Interval>> bounds = BoundsOverRanges(inputs, resultCount, model);
        for (std::size_t r = 0; r < resultCount; ++r) study.results[r].bounds = bounds[r];
    }
    return study;
}

std::vector<std::optional<Interval>> BoundsOverRanges(const std::vector<StudyInput>& inputs, std::size_t resultCount,
                                                      const Model& model) {
    std::vector<std::size_t> ranged;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].uncertainty.shape == Shape::kUniform) ranged.push_back(i);
    // Points per range: as many as keep the grid within kMaxGridPoints, three at least (both ends
    // and the middle).
    long perRange = 1;
    if (!ranged.empty()) {
        const Real root = std::pow(static_cast<Real>(kMaxGridPoints), 1.0 / static_cast<Real>(ranged.size()));
        perRange = std::max(3L, static_cast<long>(std::floor(root + 1e-9)));
    }
    long points = 1;
    for (std::size_t k = 0; k < ranged.size(); ++k) points *= perRange;

    std::vector<Real> values(inputs.size()), results(resultCount);
    for (std::size_t i = 0; i < inputs.size(); ++i) values[i] = inputs[i].uncertainty.central();
    std::vector<std::optional<Interval>> bounds(resultCount);
    for (long point = 0; point < points; ++point) {
        long rest = point;
        for (std::size_t index : ranged) {
            const Uncertainty& u = inputs[index].uncertainty;
            const long step = rest % perRange;
            rest /= perRange;
            Real value = step == perRange - 1 ? u.high
                                              : u.low + (u.high - u.low) * static_cast<Real>(step) /
                                                            static_cast<Real>(perRange - 1);
            if (inputs[index].whole) value = std::round(value);
            values[index] = value;
        }
        std::fill(results.begin(), results.end(), std::nan(""));
        model(values, results);
        for (std::size_t r = 0; r < resultCount; ++r) {
            if (!std::isfinite(results[r])) continue;
            std::optional<Interval>& b = bounds[r];
            if (!b) b = Interval{results[r], results[r]};
            b->low = std::min(b->low, results[r]);
            b->high = std::max(b->high, results[r]);
        }
    }
    return bounds;
}

}  // namespace velmar::study
