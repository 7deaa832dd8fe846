/*
 * Draws the histogram of one study result on a canvas and returns it as a raster. Titles and axes
 * come first; if the result has no values, the picture ends there. Otherwise the bars are drawn,
 * then the interval and the mean over them, and the tick labels last. One mapping from value to
 * pixel column, xOf, serves bars, marks and ticks, so they stay aligned. The canvas keeps its
 * colour and line style between calls, which makes the order of the setting calls matter.
 */
#include "cli/study_picture.h"

#include <algorithm>
#include <cmath>

#include "graphics/canvas.h"
#include "study/study_text.h"

namespace velmar::cli {
namespace {

using graphics::Canvas;
using graphics::Point;
using study::Real;

// The PC colours of the picture.
constexpr int kAxes = 15, kInside = 11, kOutside = 1, kMean = 14, kInterval = 12, kLabels = 7;
// The plot's frame in pixels.
constexpr int kLeft = 80, kRight = 620, kTop = 50, kBottom = 410;

void CentredText(Canvas& canvas, int x, int y, const std::string& text) {
    canvas.text({x - Canvas::textWidth(text) / 2, y}, text);
}

}  // namespace

// The index must be less than the number of results; it is not checked here.
graphics::Raster StudyPicture(const study::Study& s, std::size_t result, const std::string& title,
                              const std::string& name, const std::string& unit, int decimals) {
    Canvas canvas;
    const study::ResultStudy& r = s.results[result];
    const study::Histogram& h = r.histogram;
    canvas.setColour(kAxes);
    CentredText(canvas, 320, 12, title);
    canvas.setColour(kLabels);
    CentredText(canvas, 320, 28, study::SamplesLine(s) + ", " + std::to_string(r.withoutValue) + " without a value");
    canvas.setColour(kAxes);
    canvas.line({kLeft, kTop}, {kLeft, kBottom});
    canvas.line({kLeft, kBottom}, {kRight, kBottom});
    // Must come before the edges and the largest count are read: both need at least one bin, and
    // the bar heights are divided by that count.
    if (r.withValue == 0 || h.counts.empty()) return canvas.raster();

    const Real low = h.edges.front(), high = h.edges.back();
    // When all values are equal the width would be 0; 1 avoids a division by zero in xOf.
    const Real span = high > low ? high - low : 1;
    // Maps low to the left end of the axis and high to the right. With low 10 and high 30, the
    // value 20 gives 80 + 0.5 * 540 = 350.
    const auto xOf = [&](Real v) { return kLeft + static_cast<int>(std::lround((v - low) / span * (kRight - kLeft))); };
    const long most = *std::max_element(h.counts.begin(), h.counts.end());
    // The bars, those inside the interval in the brighter colour.
    for (std::size_t bin = 0; bin < h.counts.size(); ++bin) {
        // The 20 pixels leave room above the bars. The fullest bin reaches up to 410 - 340 = 70,
        // and one with half its count to 410 - 170 = 240.
        const int top = kBottom - static_cast<int>(std::lround(static_cast<Real>(h.counts[bin]) / static_cast<Real>(most) *
                                                               (kBottom - kTop - 20)));
        // A bin counts as inside when it touches the interval, so those holding its two ends are
        // bright too.
        const bool inside = h.edges[bin + 1] >= r.interval.low && h.edges[bin] <= r.interval.high;
        canvas.setColour(inside ? kInside : kOutside);
        // Starts one pixel after the bin's left edge, which leaves a gap between bars. Edges at 80
        // and 94 fill columns 81 to 93. The max keeps a bar at least one column wide when bins are
        // narrower than the gap.
        for (int x = xOf(h.edges[bin]) + 1; x < std::max(xOf(h.edges[bin + 1]), xOf(h.edges[bin]) + 2); ++x)
            canvas.line({x, top}, {x, kBottom - 1});
    }
    const std::string after = unit.empty() ? "" : " " + unit;
    // The interval's ends and the mean.
    canvas.setColour(kInterval);
    canvas.setLineStyle(graphics::LineStyle::CentreLine);
    for (Real end : {r.interval.low, r.interval.high}) canvas.line({xOf(end), kTop}, {xOf(end), kBottom});
    // Back to solid, or the mean and the axis ticks would take the interval's line style.
    canvas.setLineStyle(graphics::LineStyle::Solid);
    canvas.text({kLeft + 8, kTop}, study::FixedText(s.settings.level, 0) + " % interval: " +
                                       study::FixedText(r.interval.low, decimals) + " to " +
                                       study::FixedText(r.interval.high, decimals) + after);
    canvas.setColour(kMean);
    canvas.line({xOf(r.mean), kTop}, {xOf(r.mean), kBottom});
    canvas.text({kLeft + 8, kTop + 14}, "mean: " + study::FixedText(r.mean, decimals) + after);
    // The axes' labels: five values along the bottom, the largest count at the top.
    canvas.setColour(kAxes);
    for (int tick = 0; tick <= 4; ++tick) {
        // Ticks stand at quarters of the span: from 10 to 30 they read 10, 15, 20, 25 and 30, at
        // columns 80, 215, 350, 485 and 620.
        const Real v = low + span * tick / 4;
        const int x = xOf(v);
        canvas.line({x, kBottom}, {x, kBottom + 5});
        CentredText(canvas, x, kBottom + 10, study::FixedText(v, decimals));
    }
    CentredText(canvas, (kLeft + kRight) / 2, kBottom + 32, name + (unit.empty() ? "" : " (" + unit + ")"));
    // This tick sits at the top of the fullest bar, so it must move with the 20 pixels used for
    // the bar heights.
    canvas.line({kLeft - 5, kTop + 20}, {kLeft, kTop + 20});
    const std::string mostText = std::to_string(most);
    // The text's width is subtracted so that counts of any length end 8 pixels left of the axis.
    canvas.text({kLeft - 8 - Canvas::textWidth(mostText), kTop + 16}, mostText);
    canvas.text({kLeft - 8 - Canvas::textWidth("0"), kBottom - 6}, "0");
    canvas.text({8, kTop - 16}, "samples");
    return canvas.raster();
}

}  // namespace velmar::cli
