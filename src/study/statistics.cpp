#include "study/statistics.h"

#include <algorithm>
#include <cmath>

namespace velmar::study {

MeanSpread MeanAndSpread(std::span<const Real> values) {
    MeanSpread figures;
    if (values.empty()) return figures;
    Real sum = 0;
    for (Real v : values) sum += v;
    figures.mean = sum / static_cast<Real>(values.size());
    if (values.size() < 2) return figures;
    Real squares = 0;
    for (Real v : values) squares += (v - figures.mean) * (v - figures.mean);
    figures.sd = std::sqrt(squares / static_cast<Real>(values.size() - 1));
    return figures;
}

std::vector<Real> PointsAt(std::span<Real> values, const std::vector<Real>& shares) {
    std::vector<Real> points;
    const std::size_t last = values.size() - 1;
    // Each nth_element leaves the values from the position on at or above it, so the next, higher
    // share need only look at those.
    std::size_t sortedFrom = 0;
    for (Real share : shares) {
        const Real position = share * static_cast<Real>(last);
        const std::size_t below = std::min(last, static_cast<std::size_t>(std::floor(position)));
        std::nth_element(values.begin() + static_cast<std::ptrdiff_t>(sortedFrom),
                         values.begin() + static_cast<std::ptrdiff_t>(below), values.end());
        Real value = values[below];
        if (below < last) {
            const Real above = *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(below) + 1, values.end());
            value += (above - value) * (position - static_cast<Real>(below));
        }
        points.push_back(value);
        sortedFrom = below;
    }
    return points;
}

Histogram HistogramOf(std::span<const Real> values, int bins) {
    Histogram histogram;
    if (values.empty()) return histogram;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const Real low = *lowest, high = *highest;
    if (!(high > low) || bins < 1) {
        histogram.edges = {low, high};
        histogram.counts = {static_cast<long>(values.size())};
        return histogram;
    }
    const Real width = (high - low) / bins;
    for (int i = 0; i < bins; ++i) histogram.edges.push_back(low + width * i);
    histogram.edges.push_back(high);
    histogram.counts.assign(static_cast<std::size_t>(bins), 0);
    for (Real v : values) {
        const int bin = std::min(bins - 1, static_cast<int>((v - low) / width));
        ++histogram.counts[static_cast<std::size_t>(bin)];
    }
    return histogram;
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

}  // namespace velmar::study
