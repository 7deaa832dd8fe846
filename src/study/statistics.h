#pragma once
// Figures of a set of sampled values: mean, spread, points of the sorted values, a histogram.

#include <span>
#include <vector>

#include "study/uncertainty.h"

namespace velmar::study {

struct Histogram {
    std::vector<Real> edges;  // one more than the counts; the last bin holds its upper edge
    std::vector<long> counts;
};

// The mean and the sample standard deviation (n - 1), each summed in the values' order, and the
// histogram of bins bins of equal width from the lowest value to the highest (all values equal:
// one bin), in two passes over the values: the sum and the extremes, then the squares and the
// counts.
struct SampleFigures {
    Real mean = 0, sd = 0;
    Histogram histogram;
};
SampleFigures FiguresOf(std::span<const Real> values, int bins);

// The points at the shares (from 0 to 1, ascending) of the values, each between the two sorted
// values it falls between, linearly; may reorder the values. values must not be empty; lowest
// and highest, where given, are their extremes.
std::vector<Real> PointsAt(std::span<Real> values, const std::vector<Real>& shares);
std::vector<Real> PointsAt(std::span<Real> values, const std::vector<Real>& shares, Real lowest, Real highest);

// The counts scaled to heights from 0 to steps (rounded; a count above zero at least 1), for
// drawing the histogram in a line of block characters or a window.
std::vector<int> BarHeights(const std::vector<long>& counts, int steps);

// The bins that hold an interval's ends (low <= high): the last bin whose lower edge is at or
// below each end, the first bin for an end below them all. first == last where one bin holds
// the whole interval.
struct BinSpan {
    std::size_t first = 0, last = 0;
};
BinSpan BinsOf(const Histogram& histogram, Real low, Real high);

}  // namespace velmar::study
