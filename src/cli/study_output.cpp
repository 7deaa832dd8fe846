/*
 * Reads uncertain values and study options from the command line, and writes a finished study as
 * text or JSON. ParseValueArgument gives both a span and an uncertainty for each value, and
 * CheckValueArgument then holds them to the field's limits. StudySettingsOf turns the options into
 * settings, keeping the defaults of those not given. StudyText and JsonStudy read the same
 * study::Study, and both match names, units or symbols to results by index, so those lists need an
 * entry for each result they print.
 */
#include "cli/study_output.h"

#include <charconv>
#include <cmath>

#include "cli/unit_values.h"
#include "platform/processors.h"
#include "study/statistics.h"
#include "study/study_text.h"

namespace velmar::cli {
namespace {

// U+2581 to U+2588: a bar of one to eight eighths.
const char* const kBars[] = {" ",
                             "\xE2\x96\x81", "\xE2\x96\x82", "\xE2\x96\x83", "\xE2\x96\x84",
                             "\xE2\x96\x85", "\xE2\x96\x86", "\xE2\x96\x87", "\xE2\x96\x88"};
// Each bin becomes one character of the printed histogram, so this is also the width of the bars.
constexpr int kHistogramBins = 40;

bool UncertaintySyntax(const std::string& text) {
    // One ".." is a plain range, two make LOW..MODE..HIGH: "1..3" is not uncertain, "1..2..3" is.
    // The second search starts two characters on, so that the three dots of "1...3" do not count
    // twice.
    const std::size_t dots = text.find("..");
    return text.find("+-") != std::string::npos || text.find("\xC2\xB1") != std::string::npos ||
           (dots != std::string::npos && text.find("..", dots + 2) != std::string::npos);
}

template <typename Number>
Number OptionNumber(const std::string& option, const std::string& text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used, so "10x" is refused, as are an overflowing number and a minus
    // sign for an unsigned type.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high))
        Refuse(option + " takes a number from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
               Quoted(text));
    return value;
}

std::string Padded(std::string label) {
    // Pads to 22 characters, but always adds at least one space: "Histogram:" grows from 10 to 22,
    // a label of 30 to 31.
    label.resize(std::max<std::size_t>(label.size() + 1, 22), ' ');
    return label;
}

// The bars, and under them the interval from its first bin to its last.
std::string HistogramLines(const study::ResultStudy& r, const std::string& unit, int decimals) {
    const study::Histogram& h = r.histogram;
    std::string bars, marks;
    // Heights run from 0 to 8 and index kBars directly, so the number of steps here must match
    // that table.
    const std::vector<int> heights = study::BarHeights(h.counts, 8);
    // "[---]" under the interval's bins, "|" where one bin holds it all.
    const study::BinSpan in = study::BinsOf(h, r.interval.low, r.interval.high);
    for (std::size_t bin = 0; bin < heights.size(); ++bin) {
        bars += kBars[heights[bin]];
        // The one-bin case must come before the bracket tests, or it would show "[" alone. With
        // the interval in bins 3 to 6 the line is three spaces and "[--]".
        marks += bin < in.first || bin > in.last ? " " : in.first == in.last ? "|" : bin == in.first ? "[" : bin == in.last ? "]" : "-";
    }
    const std::string after = unit.empty() ? "" : " " + unit;
    // The marks get an empty label of the same width, which keeps them under their bars. The edges
    // must not be empty here; StudyText calls this only for a result that had a value.
    return Padded("Histogram:") + bars + "  " + study::FixedText(h.edges.front(), decimals) + " to " +
           study::FixedText(h.edges.back(), decimals) + after + "\n" + Padded("") + marks + "  " +
           study::FixedText(r.interval.low, decimals) + " to " + study::FixedText(r.interval.high, decimals) + after +
           "\n";
}

Json JsonResultStudy(const study::Study& s, const study::ResultStudy& r) {
    Json sensitivity = Json::array();
    for (const study::Share& share : r.sensitivity) sensitivity.push_back({{"symbol", share.symbol}, {"share", share.share}});
    const bool any = r.withValue > 0;
    // When no sample gave a value, the figures are written as null, so a reader cannot take them
    // for real zeros.
    const auto number = [any](Real v) { return any ? Json(v) : Json(nullptr); };
    return Json{{"samples", s.settings.samples},
                {"seed", s.settings.seed},
                {"level", s.settings.level},
                {"mean", number(r.mean)},
                {"sd", number(r.sd)},
                {"median", number(r.median)},
                {"interval", any ? Json{{"low", r.interval.low}, {"high", r.interval.high}} : Json(nullptr)},
                {"without_value", r.withoutValue},
                {"sensitivity", sensitivity},
                {"histogram", {{"edges", r.histogram.edges}, {"counts", r.histogram.counts}}}};
}

}  // namespace

ValueArgument ParseValueArgument(const std::string& what, const std::string& typed, std::string_view fieldUnit,
                                 bool whole) {
    // Units are converted before the form is looked at, so the tests below see numbers in the
    // field's unit.
    const ValueInFieldUnit inField = InFieldUnit(what, typed, fieldUnit, whole);
    const std::string& text = inField.text;
    if (!UncertaintySyntax(text)) {
        Span span = ParseSpan(what, text);
        if (inField.converted) {
            // Messages name the value as typed and what it is in the field's unit.
            span.lowText = typed + " (" + ArgumentNumber(span.low) + " " + inField.fieldUnit + ")";
            span.highText = typed + " (" + ArgumentNumber(span.high) + " " + inField.fieldUnit + ")";
        }
        // A range is drawn evenly between its ends, with the middle as its central value; a plain
        // value is exact.
        return {span, span.isRange() ? study::Uncertainty{study::Shape::kUniform, span.low, span.middle(), span.high, 0}
                                     : study::Uncertainty::Exact(span.low)};
    }
    const study::ParsedUncertainty parsed = study::ParseUncertainty(text);
    if (!parsed.uncertainty) Refuse(what + ": " + Shown(parsed.error));
    // Here the span shrinks to the central value at both ends, and the spread is kept in the
    // uncertainty alone.
    const Real central = parsed.uncertainty->central();
    return {Span{central, central, ArgumentNumber(central), ArgumentNumber(central)}, *parsed.uncertainty};
}

void CheckValueArgument(const std::string& what, const ValueArgument& value, Real min, Real max, bool whole) {
    CheckValue(what, value.span.low, value.span.lowText, min, max, whole);
    CheckValue(what, value.span.high, value.span.highText, min, max, whole);
    const study::Uncertainty& u = value.uncertainty;
    // Other shapes are done once the span is checked: a range by its two ends, any other
    // uncertainty by its central value. A triangular value's span holds no ends, so they are
    // checked below.
    if (u.shape != study::Shape::kTriangular) return;
    CheckValue(what, u.low, ArgumentNumber(u.low), min, max, whole);
    CheckValue(what, u.high, ArgumentNumber(u.high), min, max, whole);
}

// More threads than this would be starting threads for nothing on any machine Velmar runs on.
constexpr unsigned kMaxThreads = 1024;

study::StudySettings StudySettingsOf(const CommandArgs& args) {
    study::StudySettings settings;
    if (args.samples) settings.samples = OptionNumber<long>("--samples", *args.samples, 1, 10000000);
    // Any unsigned 64-bit number will do as a seed, 0 included.
    if (args.seed) settings.seed = OptionNumber<std::uint64_t>("--seed", *args.seed, 0, UINT64_MAX);
    if (args.level) {
        // One message for every value it does not take, "nan" and "100" alike.
        Real level = 0;
        const std::string& text = *args.level;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        // Written as a negated test so that "nan", which fails both comparisons, is refused. "95%"
        // is refused too, because the sign is left over after the number.
        if (error != std::errc() || end != text.data() + text.size() || !(level > 0 && level < 100))
            Refuse("--level takes a percentage above 0 and below 100, not " + Quoted(text));
        settings.level = level;
    }
    // The figures are the same for any number of threads; by default, one per processor the
    // process may use.
    settings.threads = args.threads ? OptionNumber<unsigned>("--threads", *args.threads, 1, kMaxThreads)
                                    : platform::UsableProcessors();
    settings.bins = kHistogramBins;
    return settings;
}

std::string StudyText(const study::Study& s, const std::vector<std::string>& names,
                      const std::vector<std::string>& units, int decimals) {
    std::string text = "Study:                " + study::SamplesLine(s) + "\n";
    for (const std::string& line : study::InputLines(s, "\xF1")) {
        // Cuts at the last ": ", so an input name that holds one itself stays whole.
        const std::size_t colon = line.rfind(": ");
        text += Padded("Input " + Utf8(line.substr(0, colon)) + ":") + Utf8(line.substr(colon + 2)) + "\n";
    }
    for (std::size_t r = 0; r < s.results.size(); ++r) {
        if (s.results.size() > 1) text += Utf8(names[r]) + "\n";
        for (const std::string& line : study::FigureLines(s, r, units[r], decimals)) {
            // Cuts at the first ": ", so later ones stay with the figures. The label keeps its
            // colon here, while for the inputs above it is added again.
            const std::size_t colon = line.find(": ");
            text += Padded(line.substr(0, colon + 1)) + Utf8(line.substr(colon + 2)) + "\n";
        }
        // A result without values has nothing to draw, and a constant one needs no histogram.
        if (s.results[r].withValue > 0 && !study::IsConstant(s.results[r]))
            text += HistogramLines(s.results[r], Utf8(units[r]), decimals);
    }
    return text;
}

Json JsonStudy(const study::Study& s, const std::vector<std::string>& resultSymbols) {
    Json object = Json::object();
    // Constant results are left out, so the object may have fewer keys than the study has results,
    // or none.
    for (std::size_t r = 0; r < s.results.size(); ++r)
        if (!study::IsConstant(s.results[r])) object[resultSymbols[r]] = JsonResultStudy(s, s.results[r]);
    return object;
}

}  // namespace velmar::cli
