/*
 * Finds the lowest and the highest value of each result while the ranged inputs run over a grid.
 * ComputeRange goes through the combinations, calls the command's function at each and keeps the
 * extremes with the inputs that gave them; PrintRange writes the report as text. The extremes are
 * those of the grid points, not of the values between them.
 */
#include "app/cli_range.h"

#include <cmath>
#include <ostream>

#include "calc/result_text.h"
#include "core/number_text.h"

namespace velmar::app::cli {
namespace {

// Steps per ranged input: as many as keep the grid within kMaxPoints, two at least so that
// every range has its middle as well as its ends.
long StepsFor(std::size_t rangedCount) {
    // Without ranges there is a single point, and the division by the count below must not be
    // reached.
    if (rangedCount == 0) return 0;
    // The root gives the points per input, one more than the steps. The 1e-9 mends a root that
    // falls just short: with a limit of 1000, three inputs can give 9.999999999999998, which has
    // to count as 10 points, so 9 steps.
    const double perInput = std::pow(static_cast<double>(kMaxPoints), 1.0 / static_cast<double>(rangedCount));
    return std::max(2L, static_cast<long>(std::floor(perInput + 1e-9)) - 1);
}

Real GridValue(const RangedInput& input, long step, long steps) {
    const Span& span = input.span;
    // The last step returns the end itself, free of rounding error. For 10..20 in 4 steps, step 1
    // gives 10 + 10 * 1 / 4 = 12.5, or 13 for a whole input; a short whole range can repeat values
    // this way.
    if (step == steps) return span.high;
    const Real value = span.low + (span.high - span.low) * static_cast<Real>(step) / static_cast<Real>(steps);
    return input.whole ? std::round(value) : value;
}

std::string WithUnit(Real value, const std::string& unit, int decimals) {
    const std::string text = RangeNumberText(value, decimals);
    return unit.empty() ? text : text + " " + unit;
}

std::string Where(const RangeReport& report, const Values& inputs) {
    std::string text;
    // inputs is the complete point, but only the ranged ones are named, as in "vehicle1.c1=10
    // vehicle1.c2=12.5".
    for (const RangedInput& r : report.ranged)
        text += (text.empty() ? "" : " ") + r.symbol + "=" + ArgumentNumber(inputs[r.index]);
    return text;
}

std::string Padded(std::string label) {
    // Fills up to 15 columns, or adds one blank to a longer label: "Range:" gets nine blanks.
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
    const long steps = StepsFor(ranged.size());
    std::vector<long> step(ranged.size(), 0);
    Values point = values;
    while (true) {
        // Only the ranged places are overwritten; the others keep the values passed in.
        for (std::size_t i = 0; i < ranged.size(); ++i) point[ranged[i].index] = GridValue(ranged[i], step[i], steps);
        ++report.points;
        const std::optional<std::vector<calc::ResultNumber>> numbers = numbersAt(point);
        if (!numbers) {
            ++report.withoutValue;
        } else {
            // Results are matched to names by position, so numbersAt has to keep the order of
            // names.
            for (std::size_t k = 0; k < report.numbers.size() && k < numbers->size(); ++k) {
                const std::optional<Real>& value = (*numbers)[k].value;
                if (!value) continue;
                NumberRange& range = report.numbers[k];
                // The first value found sets both extremes; after that the strict comparisons keep
                // the earliest of equal ones.
                if (!range.lowest || *value < range.lowest->value) range.lowest = Extreme{*value, point};
                if (!range.highest || *value > range.highest->value) range.highest = Extreme{*value, point};
            }
        }
        // The next combination, the first input turning fastest.
        std::size_t i = 0;
        while (i < step.size() && ++step[i] > steps) step[i++] = 0;
        // Reached when the last input has turned over. Two inputs with 2 steps run (0,0), (1,0),
        // (2,0), (0,1) and so on to (2,2), nine points; without ranged inputs the loop ends after
        // one.
        if (i == step.size()) break;
    }
    return report;
}

void PrintRange(std::ostream& out, const RangeReport& report) {
    const bool one = report.numbers.size() == 1;
    const int d = report.decimals;
    for (const NumberRange& n : report.numbers) {
        const std::string label = one ? "Range:" : "Range of " + n.name + ":";
        if (!n.lowest || !n.highest) {
            out << Utf8(Padded(label)) << "no value anywhere in the ranges\n";
            continue;
        }
        out << Utf8(Padded(label) + WithUnit(n.lowest->value, n.unit, d) + " to " + WithUnit(n.highest->value, n.unit, d))
            << "\n";
        out << Utf8(Padded("  lowest:") + WithUnit(n.lowest->value, n.unit, d) + " at " + Where(report, n.lowest->inputs))
            << "\n";
        out << Utf8(Padded("  highest:") + WithUnit(n.highest->value, n.unit, d) + " at " +
                    Where(report, n.highest->inputs))
            << "\n";
    }
    // Counts the points where the function returned no list at all, not single numbers missing
    // from a list.
    if (report.withoutValue > 0)
        out << "No value at " << report.withoutValue << " of " << report.points
            << " combinations of the ranges: the formula has none there.\n";
}

}  // namespace velmar::app::cli
