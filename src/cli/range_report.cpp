#include "cli/range_report.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "calc/result_text.h"
#include "core/number_text.h"

namespace velmar::cli {
namespace {

// The grid's points per ranged input: its ends and at least its middle, as many as keep the grid
// within kMaxPoints; 0 where even three points per input exceed it.
long StepsFor(std::size_t rangedCount) {
    if (rangedCount == 0) return 0;
    if (static_cast<double>(rangedCount) * std::log(3.0) > std::log(static_cast<double>(kMaxPoints))) return 0;
    const double perInput = std::pow(static_cast<double>(kMaxPoints), 1.0 / static_cast<double>(rangedCount));
    return std::max(2L, static_cast<long>(std::floor(perInput + 1e-9)) - 1);
}

// The input's value at a fraction of its range, 0 its low end, 1 its high end.
Real ValueAt(const RangedInput& input, Real fraction) {
    const Span& span = input.span;
    if (fraction >= 1) return span.high;
    const Real value = span.low + (span.high - span.low) * fraction;
    return input.whole ? std::round(value) : value;
}

Real GridValue(const RangedInput& input, long step, long steps) {
    return ValueAt(input, static_cast<Real>(step) / static_cast<Real>(steps));
}

// Points of the sample before the search from its extremes begins.
constexpr long kSamplePoints = kMaxPoints * 4 / 5;

// Where the full grid would exceed kMaxPoints: the middle of the box, each input alone at its two
// ends, the two corners of all lows and all highs, then corners and points inside the box drawn
// from a fixed-seed sequence (the same on every machine), half and half. Then a search from the
// lowest and the highest point found for each number, so that a result that grows or falls with
// each input reaches its corner and one with an extreme inside the box comes close to it. visit
// computes the result at point and keeps its extremes in the report.
template <typename Visit>
void VisitSample(const std::vector<RangedInput>& ranged, RangeReport& report, Values& point, Visit visit) {
    long visited = 0;
    const auto at = [&](const Values& p) {
        point = p;
        ++visited;
        return visit();
    };
    const auto setAll = [&](Real fraction) {
        for (const RangedInput& r : ranged) point[r.index] = ValueAt(r, fraction);
    };
    setAll(0.5);
    const Values middle = point;
    at(middle);
    for (const RangedInput& r : ranged) {
        for (const Real end : {0.0, 1.0}) {
            Values p = middle;
            p[r.index] = ValueAt(r, end);
            at(p);
        }
    }
    for (const Real end : {0.0, 1.0}) {
        setAll(end);
        at(Values(point));
    }
    std::mt19937_64 sequence(20260101);
    const auto unitFraction = [&] { return static_cast<Real>(sequence() >> 11) * 0x1p-53; };
    while (visited < kSamplePoints) {
        const bool corner = visited % 2 == 0;
        Values p = point;
        for (const RangedInput& r : ranged) p[r.index] = ValueAt(r, corner ? Real(sequence() >> 63) : unitFraction());
        at(p);
    }
    // A compass search from each extreme: each input a step up and down, the step halved when no
    // move goes further, the ends of the ranges first.
    const auto fractionOf = [](const RangedInput& r, Real value) {
        return r.span.high > r.span.low ? (value - r.span.low) / (r.span.high - r.span.low) : 0.0;
    };
    for (std::size_t k = 0; k < report.numbers.size(); ++k) {
        for (const bool lowest : {true, false}) {
            const auto extreme = [&]() -> const std::optional<Extreme>& {
                return lowest ? report.numbers[k].lowest : report.numbers[k].highest;
            };
            for (Real step = 1; step >= 1.0 / 1024 && visited < kMaxPoints;) {
                bool moved = false;
                for (const RangedInput& r : ranged) {
                    for (const Real sign : {-1.0, 1.0}) {
                        if (!extreme() || visited >= kMaxPoints) break;
                        const Real fraction = std::clamp(fractionOf(r, extreme()->inputs[r.index]) + sign * step, 0.0, 1.0);
                        Values p = extreme()->inputs;
                        p[r.index] = ValueAt(r, fraction);
                        if (p == extreme()->inputs) continue;
                        const Real before = extreme()->value;
                        at(p);
                        moved = moved || extreme()->value != before;
                    }
                }
                if (!moved) step /= 2;
            }
        }
    }
}

std::string WithUnit(Real value, const std::string& unit, int decimals) {
    const std::string text = RangeNumberText(value, decimals);
    return unit.empty() ? text : text + " " + unit;
}

std::string Where(const RangeReport& report, const Values& inputs) {
    std::string text;
    for (const RangedInput& r : report.ranged)
        text += (text.empty() ? "" : " ") + r.symbol + "=" + ArgumentNumber(inputs[r.index]);
    return text;
}

std::string Padded(std::string label) {
    label.resize(std::max<std::size_t>(label.size() + 1, 15), ' ');
    return label;
}

}  // namespace

std::string RangeNumberText(Real value, int decimals) {
    return calc::IsWritable(value) ? core::NumberText(value, decimals) : "?";
}

RangeReport ComputeRange(const Values& values, const std::vector<RangedInput>& ranged,
                         const std::vector<calc::ResultNumber>& names, const NumbersAt& numbersAt, int decimals) {
    RangeReport report;
    report.decimals = decimals;
    report.ranged = ranged;
    for (const calc::ResultNumber& n : names) report.numbers.push_back({n.name, n.unit, std::nullopt, std::nullopt});
    Values point = values;
    const auto visit = [&] {
        ++report.points;
        const std::optional<std::vector<calc::ResultNumber>> numbers = numbersAt(point);
        if (!numbers) {
            ++report.withoutValue;
            return;
        }
        for (std::size_t k = 0; k < report.numbers.size() && k < numbers->size(); ++k) {
            const std::optional<Real>& value = (*numbers)[k].value;
            if (!value) continue;
            NumberRange& range = report.numbers[k];
            if (!range.lowest || *value < range.lowest->value) range.lowest = Extreme{*value, point};
            if (!range.highest || *value > range.highest->value) range.highest = Extreme{*value, point};
        }
    };
    const long steps = StepsFor(ranged.size());
    if (steps == 0) {
        report.sampled = true;
        VisitSample(ranged, report, point, visit);
        return report;
    }
    std::vector<long> step(ranged.size(), 0);
    while (true) {
        for (std::size_t i = 0; i < ranged.size(); ++i) point[ranged[i].index] = GridValue(ranged[i], step[i], steps);
        visit();
        // The next combination, the first input turning fastest.
        std::size_t i = 0;
        while (i < step.size() && ++step[i] > steps) step[i++] = 0;
        if (i == step.size()) break;
    }
    return report;
}

std::string RangeReportText(const RangeReport& report) {
    const bool one = report.numbers.size() == 1;
    const int d = report.decimals;
    std::string text;
    for (const NumberRange& n : report.numbers) {
        const std::string label = one ? "Range:" : "Range of " + n.name + ":";
        if (!n.lowest || !n.highest) {
            text += Utf8(Padded(label)) + "no value anywhere in the ranges\n";
            continue;
        }
        text += Utf8(Padded(label) + WithUnit(n.lowest->value, n.unit, d) + " to " + WithUnit(n.highest->value, n.unit, d)) +
                "\n";
        text += Utf8(Padded("  lowest:") + WithUnit(n.lowest->value, n.unit, d) + " at " +
                     Where(report, n.lowest->inputs)) +
                "\n";
        text += Utf8(Padded("  highest:") + WithUnit(n.highest->value, n.unit, d) + " at " +
                     Where(report, n.highest->inputs)) +
                "\n";
    }
    if (report.sampled)
        text += "Sampled: " + std::to_string(report.points) + " points of the " + std::to_string(report.ranged.size()) +
                " ranges (their middle, each end, corners and inside), not every combination.\n";
    if (report.withoutValue > 0)
        text += "No value at " + std::to_string(report.withoutValue) + " of " + std::to_string(report.points) +
                " combinations of the ranges: the formula has none there.\n";
    return text;
}

}  // namespace velmar::cli
