/*
 * Finds the lowest and highest value of each result over the ranged inputs and writes them as
 * text. ComputeRange leaves the search to study::SearchBounds and joins its extremes with the
 * names and units of the results. RangeReportText then writes three lines for each number, or one
 * where it has no value, followed by remarks on sampling and on points without a value.
 */
#include "cli/range_report.h"

#include <algorithm>

#include "calc/result_text.h"
#include "core/number_text.h"

namespace velmar::cli {
namespace {

std::string WithUnit(Real value, const std::string& unit, int decimals) {
    const std::string text = RangeNumberText(value, decimals);
    return unit.empty() ? text : text + " " + unit;
}

// inputs holds every value of the point, so r.index picks out the ranged ones, giving text such as
// "a=1 b=2".
std::string Where(const RangeReport& report, const Values& inputs) {
    std::string text;
    for (const RangedInput& r : report.ranged)
        text += (text.empty() ? "" : " ") + r.symbol + "=" + ArgumentNumber(inputs[r.index]);
    return text;
}

// Fills up to 15 columns but keeps at least one blank after a long label: "Range:" grows from 6 to
// 15 characters, a label of 20 to 21.
std::string Padded(std::string label) {
    label.resize(std::max<std::size_t>(label.size() + 1, 15), ' ');
    return label;
}

}  // namespace

std::string RangeNumberText(Real value, int decimals) {
    return calc::IsWritable(value) ? core::NumberText(value, decimals) : "?";
}

RangeReport ComputeRange(const std::vector<RangedInput>& ranged, const std::vector<calc::ResultNumber>& names,
                         const std::vector<study::StudyInput>& inputs, const study::Model& model, int decimals) {
    study::BoundsSearch search = study::SearchBounds(inputs, names.size(), model);
    RangeReport report;
    report.ranged = ranged;
    report.decimals = decimals;
    report.points = search.points;
    report.withoutValue = search.withoutValue;
    report.sampled = search.sampled;
    // Result k of the search belongs to names[k], so the model must give its numbers in the order
    // of names. The extremes are moved out, and search.results is not used after this.
    for (std::size_t k = 0; k < names.size(); ++k)
        report.numbers.push_back({names[k].name, names[k].unit, std::move(search.results[k].lowest),
                                  std::move(search.results[k].highest)});
    return report;
}

std::string RangeReportText(const RangeReport& report) {
    const bool one = report.numbers.size() == 1;
    const int d = report.decimals;
    std::string text;
    for (const NumberRange& n : report.numbers) {
        const std::string label = one ? "Range:" : "Range of " + n.name + ":";
        // Both ends are dereferenced below, so a number lacking either gets one line and the loop
        // goes on to the next.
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
