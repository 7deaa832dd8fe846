/*
 * Draws a study result's histogram from ready counts and bin edges, and finds the round ticks for
 * its axes. DrawHistogramFigure sets the header, then maps values and counts to points with two
 * local functions that the bars, axes and marker lines share, and lists the inputs last. Later
 * parts are painted over earlier ones, so the order of the steps decides what stays visible.
 * HistogramSize works out the height from the same constants and must change together with the
 * drawing.
 */
#include <algorithm>
#include <cmath>

#include "report/figure_drawing.h"
#include "study/study_text.h"

namespace velmar::report {
namespace {

using Style = FigureText::Style;
using Anchor = FigureText::Anchor;

// The figure's frame in points.
constexpr double kWidth = 560;
constexpr double kLeft = 64, kRight = 540;
constexpr double kMeanRow = 46, kIntervalRow = 60;  // the labels above the plot
constexpr double kPlotTop = 78, kPlotBottom = 288;
// Both the figure's height and the list of inputs count from here, one kLineHeight a line.
constexpr double kInputsTop = 326, kLineHeight = 11;

std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

}  // namespace

// Tries more decimals until the scaled step is whole within 1e-6, stopping at 6: 0.25 gives 2.5 at
// one decimal and 25 at two, so the answer is 2.
int StepDecimals(double step) {
    int decimals = 0;
    while (decimals < 6 && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return decimals;
}

std::vector<double> RoundTicks(double low, double high, int most) {
    std::vector<double> ticks;
    // Written as a negation so that a NaN bound lands here too. The answer is then the low value
    // alone, or nothing where that is not finite, so callers must not count on two ticks.
    if (!(high > low) || !std::isfinite(low) || !std::isfinite(high) || most < 2) {
        if (std::isfinite(low)) ticks.push_back(low);
        return ticks;
    }
    // The finest round step that gives at most `most` ticks.
    const double power = std::pow(10.0, std::floor(std::log10((high - low) / most)));
    double step = 10 * power;
    // From 0 to 950 with at most 6 ticks the power is 100: a step of 100 would give 10 ticks, 200
    // gives 5 and is taken, for 0, 200, 400, 600 and 800.
    for (const double m : {1.0, 2.0, 5.0, 10.0, 20.0}) {
        const double candidate = m * power;
        // Counts the multiples of the candidate within the range; the 1e-9 keeps a tick that falls
        // on a bound from being lost to rounding.
        if (std::floor(high / candidate + 1e-9) - std::ceil(low / candidate - 1e-9) + 1 <= most) {
            step = candidate;
            break;
        }
    }
    // Whole multiples of the step, so that 0.1 + 0.2 writes as 0.3.
    for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; ++k) ticks.push_back(k * step);
    return ticks;
}

FigureSize HistogramSize(const HistogramFigure& figure) {
    // One line more than the inputs, for their heading: three inputs make 4 lines and a height of
    // 326 + 44 + 10 = 380.
    const double lines = static_cast<double>(figure.inputLines.size()) + 1;
    return {kWidth, kInputsTop + lines * kLineHeight + 10};
}

void DrawHistogramFigure(cairo_t* cr, const HistogramFigure& f) {
    FigureText text(cr);
    const core::JournalStudyResult& r = f.result;
    const int d = f.decimals;
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The case number's place stays at the top right, empty where none was given; the title
    // keeps clear of it.
    constexpr double kGap = 12;
    const double caseLeft = kWidth - 150;
    double titleRoom = caseLeft - kGap - 10;
    if (!f.caseNumber.empty()) {
        // The case number may take up to half the width between the side margins, 270 points; the
        // title gets what its drawn width leaves.
        const double caseWidth = text.drawWithin("Case " + f.caseNumber, Style::Bold, kWidth - 10, 10, (kWidth - 20) / 2,
                                                 Anchor::Right);
        titleRoom = kWidth - 10 - caseWidth - kGap - 10;
    } else {
        text.draw("Case", Style::Small, caseLeft, 12);
        cairo_set_line_width(cr, 0.5);
        cairo_move_to(cr, caseLeft + 24, 20.5);
        cairo_line_to(cr, kWidth - 10, 20.5);
        cairo_stroke(cr);
    }
    text.drawWithin(f.title, Style::Title, 10, 8, titleRoom);
    text.draw(GroupedCount(f.samples) + " samples, seed " + std::to_string(f.seed) + "; " +
                  GroupedCount(r.withoutValue) + " without a value",
              Style::Body, 10, 27);

    const std::vector<long>& counts = r.histogram.counts;
    const std::vector<double>& edges = r.histogram.edges;
    cairo_set_line_width(cr, 0.8);
    // What follows needs at least one bin, one edge more than bins and a range above zero, since
    // xOf divides by that range. The tests run in this order so that front and back are not called
    // on an empty vector.
    if (counts.empty() || edges.size() != counts.size() + 1 || !(edges.back() > edges.front())) {
        text.draw("No sample has a value: there is nothing to draw.", Style::Body, kLeft, (kPlotTop + kPlotBottom) / 2);
        return;
    }
    const double low = edges.front(), high = edges.back();
    const auto xOf = [&](double v) { return kLeft + (v - low) / (high - low) * (kRight - kLeft); };
    // At least 1, so that the scale's top stays above zero, and yOf can divide by it, when every
    // count is zero.
    const long most = std::max(1L, *std::max_element(counts.begin(), counts.end()));
    const std::vector<double> firstCountTicks = RoundTicks(0, static_cast<double>(most), 6);
    const double countStep = firstCountTicks.size() > 1 ? firstCountTicks[1] - firstCountTicks[0] : 1;
    // Rounds the top up to a whole step so that the highest bar stays within the axis: 950 at a
    // step of 200 gives 1000.
    const double countTop = std::ceil(static_cast<double>(most) / countStep) * countStep;
    // Cairo's y grows downwards: a count of 0 lies at kPlotBottom, countTop at kPlotTop.
    const auto yOf = [&](double count) { return kPlotBottom - count / countTop * (kPlotBottom - kPlotTop); };

    // The bars, those within the interval darker.
    for (std::size_t bin = 0; bin < counts.size(); ++bin) {
        // Any overlap makes the whole bar dark. With an interval of 90 to 110, a bin from 88 to 91
        // is dark, while one from 110 to 113 merely touches it and stays light.
        const bool inside = edges[bin + 1] > r.low && edges[bin] < r.high;
        const double x0 = xOf(edges[bin]), x1 = xOf(edges[bin + 1]);
        cairo_rectangle(cr, x0, yOf(static_cast<double>(counts[bin])), x1 - x0, kPlotBottom - yOf(static_cast<double>(counts[bin])));
        if (inside) cairo_set_source_rgb(cr, 0.36, 0.50, 0.72);
        else cairo_set_source_rgb(cr, 0.76, 0.82, 0.90);
        // Keeps the path, which the white outline parting the bars is then stroked along.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 0.4);
        cairo_stroke(cr);
    }

    // The axes, their ticks and labels.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, kLeft, kPlotTop);
    cairo_line_to(cr, kLeft, kPlotBottom);
    cairo_line_to(cr, kRight, kPlotBottom);
    cairo_stroke(cr);
    const std::vector<double> xTicks = RoundTicks(low, high, 8);
    // The decimals follow from the step between ticks; a lone tick has none, so the result's own
    // decimals serve.
    const int xDecimals = xTicks.size() > 1 ? StepDecimals(xTicks[1] - xTicks[0]) : d;
    for (const double v : xTicks) {
        cairo_move_to(cr, xOf(v), kPlotBottom);
        cairo_line_to(cr, xOf(v), kPlotBottom + 4);
        cairo_stroke(cr);
        text.draw(study::FixedText(v, xDecimals), Style::Small, xOf(v), kPlotBottom + 6, Anchor::Centre);
    }
    const std::string unitText = r.unit.empty() ? "" : " (" + r.unit + ")";
    text.draw(r.label + unitText, Style::Body, (kLeft + kRight) / 2, kPlotBottom + 20, Anchor::Centre);
    const int countDecimals = StepDecimals(countStep);
    // The half step of slack keeps the top tick when repeated adding drifts a little past
    // countTop.
    for (double c = 0; c <= countTop + countStep / 2; c += countStep) {
        cairo_move_to(cr, kLeft - 4, yOf(c));
        cairo_line_to(cr, kLeft, yOf(c));
        cairo_stroke(cr);
        // Low counts can have a fractional step: a highest count of 1 gives 0.2, labelled with one
        // decimal.
        const std::string label = countDecimals == 0 ? GroupedCount(std::lround(c)) : study::FixedText(c, countDecimals);
        text.draw(label, Style::Small, kLeft - 6, yOf(c) - 4.5, Anchor::Right);
    }
    const double binWidth = edges[1] - edges[0];
    // The width is the first bin's, stated for all. Its decimals are capped at two more than the
    // result's, as a width such as 1/3 would otherwise be written with six.
    text.drawUpright("Samples per bin of " + WithUnit(study::FixedText(binWidth, std::min(StepDecimals(binWidth), d + 2)), r.unit),
                     Style::Small, 12, (kPlotTop + kPlotBottom) / 2);

    // The interval's ends and the mean: lines over the plot, each label above it, clear of every line.
    const double xLow = xOf(r.low), xHigh = xOf(r.high), xMean = xOf(r.mean);
    cairo_set_source_rgb(cr, 0.70, 0.05, 0.05);
    const double dash[] = {4, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    for (const double x : {xLow, xHigh}) {
        cairo_move_to(cr, x, kPlotBottom);
        cairo_line_to(cr, x, kIntervalRow + 2);
        cairo_stroke(cr);
    }
    // Back to solid lines, or the mean's line would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    const std::string level = study::FixedText(f.level, f.level == std::round(f.level) ? 0 : 1) + " % interval";
    // Ends just left of the lower line, while the next label starts just right of the upper one,
    // so the two read as one phrase across the interval.
    text.draw(level + " from " + study::FixedText(r.low, d) + " ", Style::Small, xLow - 2, kIntervalRow, Anchor::Right);
    text.draw(" to " + WithUnit(study::FixedText(r.high, d), r.unit), Style::Small, xHigh + 2, kIntervalRow, Anchor::Left);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, xMean, kPlotBottom);
    cairo_line_to(cr, xMean, kMeanRow + 11);
    cairo_stroke(cr);
    const std::string meanText = "mean " + WithUnit(study::FixedText(r.mean, d), r.unit) + ", sd " +
                                 study::FixedText(r.sd, d) + ", median " + study::FixedText(r.median, d);
    // Measured in the style it is drawn in, to choose the side: 200 points wide beside a mean at x
    // = 300 ends at 503 and fits below 556; at x = 400 it would reach 603 and goes to the left.
    const double meanWidth = text.size(meanText, Style::Small).first;
    // Beside the mean's line, on the side where it fits.
    if (xMean + 3 + meanWidth <= kWidth - 4) text.draw(meanText, Style::Small, xMean + 3, kMeanRow);
    else text.draw(meanText, Style::Small, xMean - 3, kMeanRow, Anchor::Right);

    // The inputs and their distributions.
    double y = kInputsTop;
    text.draw("Inputs:", Style::Bold, 10, y);
    for (const std::string& line : f.inputLines) {
        y += kLineHeight;
        text.draw(line, Style::Small, 20, y);
    }
}

}  // namespace velmar::report
