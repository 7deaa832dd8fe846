#include "study/statistics.h"

#include <algorithm>
#include <cmath>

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
    PlaceOrderStatistics(values, below, first, middle, from, std::max(from, at));
    PlaceOrderStatistics(values, below, middle + 1, last, std::max(from, at + 1), to);
}

}  // namespace

std::vector<Real> PointsAt(std::span<Real> values, const std::vector<Real>& shares) {
    const std::size_t last = values.size() - 1;
    std::vector<Real> positions;
    std::vector<std::size_t> below;
    for (Real share : shares) {
        positions.push_back(share * static_cast<Real>(last));
        below.push_back(std::min(last, static_cast<std::size_t>(std::floor(positions.back()))));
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
