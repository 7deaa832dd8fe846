#include "study/statistics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmar::study {

SampleFigures FiguresOf(std::span<const Real> values, int bins) {
    SampleFigures figures;
    if (values.empty()) return figures;
    // The first of the lowest and the last of the highest, as std::minmax_element finds them.
    Real sum = 0, low = values[0], high = values[0];
    for (Real v : values) {
        sum += v;
        if (v < low) low = v;
        if (!(v < high)) high = v;
    }
    const Real mean = sum / static_cast<Real>(values.size());
    figures.mean = mean;
    Histogram& histogram = figures.histogram;
    const bool spread = high > low && bins >= 1;
    const Real width = spread ? (high - low) / bins : 0;
    if (spread) {
        for (int i = 0; i < bins; ++i) histogram.edges.push_back(low + width * i);
        histogram.edges.push_back(high);
        histogram.counts.assign(static_cast<std::size_t>(bins), 0);
    } else {
        histogram.edges = {low, high};
        histogram.counts = {static_cast<long>(values.size())};
    }
    Real squares = 0;
    long* const counts = histogram.counts.data();
    for (Real v : values) {
        squares += (v - mean) * (v - mean);
        if (spread) ++counts[std::min(bins - 1, static_cast<int>((v - low) / width))];
    }
    if (values.size() >= 2) figures.sd = std::sqrt(squares / static_cast<Real>(values.size() - 1));
    return figures;
}

namespace {

// Puts the values at the positions below[first, last) (ascending) where a sort would, looking
// only between values: the middle one first, then each half on its own side of it.
void PlaceOrderStatistics(std::span<Real> values, const std::vector<std::size_t>& below, std::size_t first,
                          std::size_t last, std::size_t from, std::size_t to) {
    if (first >= last) return;
    const std::size_t middle = first + (last - first) / 2, at = below[middle];
    // A position before from is one already placed: an earlier pivot equal to it.
    if (at >= from && at < to)
        std::nth_element(values.begin() + static_cast<std::ptrdiff_t>(from), values.begin() + static_cast<std::ptrdiff_t>(at),
                         values.begin() + static_cast<std::ptrdiff_t>(to));
    // The pivot itself is left out of both sides. For positions 0, 2 and 4 of five values, 2 is
    // placed over [0, 5), then 0 within [0, 2) and 4 within [3, 5).
    PlaceOrderStatistics(values, below, first, middle, from, std::max(from, at));
    PlaceOrderStatistics(values, below, middle + 1, last, std::max(from, at + 1), to);
}

// Selecting by bins pays from this many values on; below, the values are placed in place.
constexpr std::size_t kBinnedFrom = 65536;
constexpr std::size_t kSelectionBins = 4096;

// The sorted values at the ranks (ascending), found through a count of the values in bins of
// equal width from lowest to highest: only the values of the bins that hold a rank are kept and
// sorted, which takes two passes over the values instead of placing them. A bin's values are
// all below the next bin's, as the bin grows with the value, so the ranks are the sort's.
// Nothing where those bins hold so many values (all bunched together) that keeping them would
// cost more than a small share of the values' memory.
std::optional<std::vector<Real>> RanksByBins(std::span<const Real> values, const std::vector<std::size_t>& ranks,
                                             Real lowest, Real highest) {
    if (values.size() < kBinnedFrom || !(highest > lowest)) return std::nullopt;
    const Real scale = static_cast<Real>(kSelectionBins) / (highest - lowest);
    if (!std::isfinite(scale)) return std::nullopt;
    const auto binOf = [lowest, scale](Real v) {
        const Real at = (v - lowest) * scale;
        return at > 0 ? std::min(kSelectionBins - 1, static_cast<std::size_t>(at)) : 0;
    };
    std::vector<std::size_t> counts(kSelectionBins);
    for (Real v : values) ++counts[binOf(v)];
    // Each rank's bin and its place among that bin's values.
    std::vector<std::size_t> rankBins, places;
    std::size_t bin = 0, before = 0;
    for (std::size_t rank : ranks) {
        while (before + counts[bin] <= rank) before += counts[bin++];
        rankBins.push_back(bin);
        places.push_back(rank - before);
    }
    std::vector<int> held(kSelectionBins, -1);
    std::vector<std::vector<Real>> kept;
    std::size_t keeping = 0;
    for (std::size_t b : rankBins) {
        if (held[b] >= 0) continue;
        held[b] = static_cast<int>(kept.size());
        kept.emplace_back().reserve(counts[b]);
        keeping += counts[b];
    }
    if (keeping > values.size() / 64) return std::nullopt;
    for (Real v : values)
        if (const int k = held[binOf(v)]; k >= 0) kept[static_cast<std::size_t>(k)].push_back(v);
    for (std::vector<Real>& k : kept) std::sort(k.begin(), k.end());
    std::vector<Real> sorted;
    for (std::size_t r = 0; r < ranks.size(); ++r) sorted.push_back(kept[static_cast<std::size_t>(held[rankBins[r]])][places[r]]);
    return sorted;
}

}  // namespace

std::vector<Real> PointsAt(std::span<Real> values, const std::vector<Real>& shares) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    return PointsAt(values, shares, *lowest, *highest);
}

std::vector<Real> PointsAt(std::span<Real> values, const std::vector<Real>& shares, Real lowest, Real highest) {
    const std::size_t last = values.size() - 1;
    std::vector<Real> positions;
    std::vector<std::size_t> below;
    for (Real share : shares) {
        positions.push_back(share * static_cast<Real>(last));
        below.push_back(std::min(last, static_cast<std::size_t>(std::floor(positions.back()))));
    }
    // Each point's value and the next sorted value after it, where it has one.
    std::vector<std::size_t> ranks;
    for (std::size_t b : below) {
        ranks.push_back(b);
        if (b < last) ranks.push_back(b + 1);
    }
    if (const std::optional<std::vector<Real>> sorted = RanksByBins(values, ranks, lowest, highest)) {
        std::vector<Real> points;
        std::size_t at = 0;
        for (std::size_t k = 0; k < below.size(); ++k) {
            Real value = (*sorted)[at++];
            if (below[k] < last) {
                const Real above = (*sorted)[at++];
                value += (above - value) * (positions[k] - static_cast<Real>(below[k]));
            }
            points.push_back(value);
        }
        return points;
    }
    PlaceOrderStatistics(values, below, 0, below.size(), 0, values.size());
    std::vector<Real> points;
    for (std::size_t k = 0; k < below.size(); ++k) {
        Real value = values[below[k]];
        if (below[k] < last) {
            // The next sorted value: the least after this one, up to the next placed one.
            std::size_t upTo = values.size();
            for (std::size_t j = k + 1; j < below.size(); ++j)
                if (below[j] > below[k]) {
                    upTo = below[j] + 1;
                    break;
                }
            const Real above = *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(below[k]) + 1,
                                                 values.begin() + static_cast<std::ptrdiff_t>(upTo));
            value += (above - value) * (positions[k] - static_cast<Real>(below[k]));
        }
        points.push_back(value);
    }
    return points;
}

std::vector<int> BarHeights(const std::vector<long>& counts, int steps) {
    const long most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    std::vector<int> heights;
    for (long count : counts) {
        if (count == 0 || most == 0) {
            heights.push_back(0);
            continue;
        }
        // Integer rounding to the nearest step: count 3 of most 10 in 8 steps gives (48 + 10) / 20
        // = 2.
        const long scaled = (count * steps * 2 + most) / (most * 2);
        heights.push_back(static_cast<int>(std::max(1L, scaled)));
    }
    return heights;
}

BinSpan BinsOf(const Histogram& histogram, Real low, Real high) {
    const std::size_t bins = histogram.counts.size();
    const auto binOf = [&](Real value) {
        std::size_t bin = 0;
        while (bin + 1 < bins && histogram.edges[bin + 1] <= value) ++bin;
        return bin;
    };
    if (bins == 0) return {};
    const std::size_t first = binOf(low);
    return {first, std::max(first, binOf(high))};
}

}  // namespace velmar::study
