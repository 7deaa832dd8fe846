/*
 * Writes a study's settings, inputs and figures as lines of text. FigureLines picks what to say
 * about one result: no value at all, a constant, or the full list of figures, with WhyNoValue
 * explaining missing samples. SamplesLine and InputLines describe the study itself and need no
 * result. Nothing is kept between calls.
 */
#include "study/study_text.h"

#include <cmath>
#include <cstdio>

namespace velmar::study {
namespace {

// Each share is rounded on its own, so the printed ones need not add up to 100: three equal shares
// print as 33.3 % each.
std::string Percent(Real share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100);
    return text;
}

// %g drops trailing zeros, so 95 gives "95 %" and 99.5 gives "99.5 %".
std::string LevelText(Real level) {
    char text[32];
    std::snprintf(text, sizeof text, "%g %%", level);
    return text;
}

// Why samples have no value: a value drawn outside its field's range (the inputs named), the
// formula having none, or both with their counts.
std::string WhyNoValue(const Study& study, const ResultStudy& r, bool all) {
    std::string outside;
    // An input is named if even one sample drew it outside its range.
    for (std::size_t i = 0; i < study.inputs.size() && i < r.outsideRangeBy.size(); ++i)
        if (r.outsideRangeBy[i] > 0) outside += (outside.empty() ? "" : ", ") + study.inputs[i].symbol;
    const std::string drawn = "a value drawn outside its field's range (" + outside + ")";
    if (r.outsideRange == 0) return "the formula has none for them";
    if (r.outsideRange >= r.withoutValue) return (all ? "in every one " : "in each ") + drawn;
    // RunStudy caps outsideRange at withoutValue, so the difference is not negative: 30 samples
    // without a value, 12 of them outside, read as 12 and 18.
    return "in " + std::to_string(r.outsideRange) + " " + drawn + ", in " +
           std::to_string(r.withoutValue - r.outsideRange) + " the formula has none";
}

}  // namespace

// With 2 decimals -0.004 prints as "-0.00", which holds nothing but sign, zeros and point, and
// becomes "0.00"; with 3 decimals it stays "-0.004".
std::string FixedText(Real value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    // A negative value that rounds to zero is written without its sign.
    if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

std::vector<std::string> FigureLines(const Study& study, std::size_t result, const std::string& unit, int decimals) {
    const ResultStudy& r = study.results[result];
    const std::string after = unit.empty() ? "" : " " + unit;
    const auto number = [&](Real v) { return FixedText(v, decimals) + after; };
    const std::string samples = std::to_string(study.settings.samples);
    // Must come before the figures are used: without any value they are all 0 and would read as
    // real results.
    if (r.withValue == 0) return {"Without a value: all " + samples + " samples; " + WhyNoValue(study, r, true)};
    if (IsConstant(r)) return {"Constant: " + number(r.mean) + " in every sample"};
    std::vector<std::string> lines = {
        "Mean: " + number(r.mean),
        "Standard deviation: " + number(r.sd),
        "Median: " + number(r.median),
        LevelText(study.settings.level) + " interval: " + FixedText(r.interval.low, decimals) + " to " +
            number(r.interval.high),
    };
    if (r.bounds)
        lines.push_back("Over the ranges: " + FixedText(r.bounds->low, decimals) + " to " + number(r.bounds->high));
    // The reason is added only where samples are missing; with none, WhyNoValue would still blame
    // the formula.
    lines.push_back("Without a value: " + std::to_string(r.withoutValue) + " of " + samples + " samples" +
                    (r.withoutValue > 0 ? "; " + WhyNoValue(study, r, false) : std::string()));
    std::string shares;
    // The shares arrive sorted, largest first, and the list is empty where the inputs alone gave
    // the result no variance.
    for (const Share& s : r.sensitivity) shares += (shares.empty() ? "" : ", ") + s.symbol + " " + Percent(s.share);
    lines.push_back("Sensitivity: " + (shares.empty() ? std::string("no input moves the result") : shares));
    return lines;
}

std::string SamplesLine(const Study& study) {
    return "Samples: " + std::to_string(study.settings.samples) + ", seed " + std::to_string(study.settings.seed);
}

std::vector<std::string> InputLines(const Study& study, const std::string& plusMinus) {
    std::vector<std::string> lines;
    for (const StudyInput& input : study.inputs) {
        if (!input.uncertainty.uncertain()) continue;
        std::string text = UncertaintyText(input.uncertainty);
        // UncertaintyText writes "+-" for the normal shape only, so ranges pass through unchanged.
        if (const std::size_t at = text.find("+-"); at != std::string::npos) text.replace(at, 2, plusMinus);
        lines.push_back(input.symbol + ": " + text);
    }
    return lines;
}

}  // namespace velmar::study
