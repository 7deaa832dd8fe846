#include "study/bounds.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velmar::study {
namespace {

using Point = std::vector<Real>;

// The grid's steps per ranged input (its points are one more): its ends and at least its middle,
// as many as keep the grid within kMaxBoundsPoints; 0 where even three points per input exceed it.
// Without a ranged input the grid is the one point of the values.
long StepsFor(std::size_t rangedCount) {
    if (rangedCount == 0) return 1;
    if (static_cast<double>(rangedCount) * std::log(3.0) > std::log(static_cast<double>(kMaxBoundsPoints))) return 0;
    const double perInput = std::pow(static_cast<double>(kMaxBoundsPoints), 1.0 / static_cast<double>(rangedCount));
    return std::max(2L, static_cast<long>(std::floor(perInput + 1e-9)) - 1);
}

// The input's value at a fraction of its range, 0 its low end, 1 its high end.
Real ValueAt(const RangedInput& input, Real fraction) {
    if (fraction >= 1) return input.high;
    const Real value = input.low + (input.high - input.low) * fraction;
    return input.whole ? std::round(value) : value;
}

Real FractionOf(const RangedInput& input, Real value) {
    return input.high > input.low ? (value - input.low) / (input.high - input.low) : 0.0;
}

// Points of the sample before the search from its extremes begins.
constexpr long kSamplePoints = kMaxBoundsPoints * 4 / 5;

// Computes the results at points and keeps each one's extremes.
class Search {
public:
    Search(const Point& values, std::size_t resultCount, const Model& model)
        : model_(model), point_(values), results_(resultCount) {
        found_.results.resize(resultCount);
    }

    Point& point() { return point_; }
    long points() const { return found_.points; }
    const std::optional<Extreme>& extreme(std::size_t result, bool lowest) const {
        return lowest ? found_.results[result].lowest : found_.results[result].highest;
    }
    std::size_t resultCount() const { return results_.size(); }

    // The results at point().
    void visit() {
        ++found_.points;
        std::fill(results_.begin(), results_.end(), std::nan(""));
        model_(point_, results_);
        bool any = false;
        for (std::size_t r = 0; r < results_.size(); ++r) {
            const Real value = results_[r];
            if (!std::isfinite(value)) continue;
            any = true;
            ResultBounds& bounds = found_.results[r];
            if (!bounds.lowest || value < bounds.lowest->value) bounds.lowest = Extreme{value, point_};
            if (!bounds.highest || value > bounds.highest->value) bounds.highest = Extreme{value, point_};
        }
        if (!any) ++found_.withoutValue;
    }
    void visit(const Point& at) {
        point_ = at;
        visit();
    }

    BoundsSearch finish(bool sampled) {
        found_.sampled = sampled;
        return std::move(found_);
    }

private:
    const Model& model_;
    Point point_;
    std::vector<Real> results_;
    BoundsSearch found_;
};

// Every point of the grid, the first input turning fastest.
void VisitGrid(const std::vector<RangedInput>& ranged, long steps, Search& search) {
    std::vector<long> step(ranged.size(), 0);
    while (true) {
        for (std::size_t i = 0; i < ranged.size(); ++i)
            search.point()[ranged[i].index] = ValueAt(ranged[i], static_cast<Real>(step[i]) / static_cast<Real>(steps));
        search.visit();
        std::size_t i = 0;
        while (i < step.size() && ++step[i] > steps) step[i++] = 0;
        if (i == step.size()) return;
    }
}

// Where the full grid would exceed kMaxBoundsPoints: the middle of the box, each input alone at its
// two ends, the two corners of all lows and all highs, then corners and points inside the box
// drawn from a fixed-seed sequence (the same on every machine), half and half. Then a compass
// search from the lowest and the highest point found for each result, so that a result that grows
// or falls with each input reaches its corner and one with an extreme inside the box comes close
// to it.
void VisitSample(const std::vector<RangedInput>& ranged, Search& search) {
    const auto setAll = [&](Real fraction) {
        for (const RangedInput& r : ranged) search.point()[r.index] = ValueAt(r, fraction);
    };
    setAll(0.5);
    const Point middle = search.point();
    search.visit();
    for (const RangedInput& r : ranged) {
        for (const Real end : {0.0, 1.0}) {
            Point p = middle;
            p[r.index] = ValueAt(r, end);
            search.visit(p);
        }
    }
    for (const Real end : {0.0, 1.0}) {
        setAll(end);
        search.visit();
    }
    std::mt19937_64 sequence(20260101);
    const auto unitFraction = [&] { return static_cast<Real>(sequence() >> 11) * 0x1p-53; };
    while (search.points() < kSamplePoints) {
        const bool corner = search.points() % 2 == 0;
        Point p = search.point();
        for (const RangedInput& r : ranged) p[r.index] = ValueAt(r, corner ? Real(sequence() >> 63) : unitFraction());
        search.visit(p);
    }
    // Each input a step up and down from the extreme, the step halved when no move goes further,
    // the ends of the ranges first.
    for (std::size_t k = 0; k < search.resultCount(); ++k) {
        for (const bool lowest : {true, false}) {
            for (Real step = 1; step >= 1.0 / 1024 && search.points() < kMaxBoundsPoints;) {
                bool moved = false;
                for (const RangedInput& r : ranged) {
                    for (const Real sign : {-1.0, 1.0}) {
                        const std::optional<Extreme>& extreme = search.extreme(k, lowest);
                        if (!extreme || search.points() >= kMaxBoundsPoints) break;
                        const Real fraction =
                            std::clamp(FractionOf(r, extreme->inputs[r.index]) + sign * step, 0.0, 1.0);
                        Point p = extreme->inputs;
                        p[r.index] = ValueAt(r, fraction);
                        if (p == extreme->inputs) continue;
                        const Real before = extreme->value;
                        search.visit(p);
                        moved = moved || search.extreme(k, lowest)->value != before;
                    }
                }
                if (!moved) step /= 2;
            }
        }
    }
}

}  // namespace

BoundsSearch SearchBounds(const std::vector<Real>& values, std::vector<RangedInput> ranged, std::size_t resultCount,
                          const Model& model) {
    std::stable_sort(ranged.begin(), ranged.end(),
                     [](const RangedInput& a, const RangedInput& b) { return a.index < b.index; });
    Search search(values, resultCount, model);
    const long steps = StepsFor(ranged.size());
    if (steps == 0) {
        VisitSample(ranged, search);
        return search.finish(true);
    }
    VisitGrid(ranged, steps, search);
    return search.finish(false);
}

BoundsSearch SearchBounds(const std::vector<StudyInput>& inputs, std::size_t resultCount, const Model& model) {
    std::vector<Real> values;
    std::vector<RangedInput> ranged;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Uncertainty& u = inputs[i].uncertainty;
        values.push_back(u.central());
        if (u.shape == Shape::kUniform) ranged.push_back({i, u.low, u.high, inputs[i].whole});
    }
    return SearchBounds(values, std::move(ranged), resultCount, model);
}

}  // namespace velmar::study
