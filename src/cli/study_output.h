#pragma once
// Uncertainty studies on the command line: values written V+-U (or V±U) or LOW..MODE..HIGH beside
// the plain values and LOW..HIGH ranges; --samples, --seed and --level; the study printed after
// the result with its histogram as one line of block characters, or as the `study` object of
// the JSON.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_output.h"
#include "cli/support.h"
#include "study/study.h"

namespace velmar::cli {

// A value as an argument or a case file gives it: span holds a plain value or a range (for the
// bounds over the ranges); uncertainty what the study draws (exact for a plain value, uniform
// for a range).
struct ValueArgument {
    Span span;
    study::Uncertainty uncertainty;
};
// Refuses a malformed value with a line naming the accepted forms; what names the value. Numbers
// may carry units (cli/unit_values.h), converted to fieldUnit, the unit text of the field's
// screen; whole: the field takes whole numbers.
ValueArgument ParseValueArgument(const std::string& what, const std::string& text, std::string_view fieldUnit = {},
                                 bool whole = false);
// Refuses a value whose ends lie outside the field's range (min, max as the field is defined):
// a range's two ends, and a triangular LOW..MODE..HIGH's as a range's are; what names the value.
void CheckValueArgument(const std::string& what, const ValueArgument& value, Real min, Real max, bool whole);

// The settings of --samples, --seed and --level, refused where out of range.
study::StudySettings StudySettingsOf(const CommandArgs& args);

// The study after the result: per result its figures, the histogram in block characters and the
// interval marked under it; a result the same in every sample says so in one line instead.
std::string StudyText(const study::Study& study, const std::vector<std::string>& names,
                      const std::vector<std::string>& units, int decimals);

// {"samples", "seed", "level", "mean", "sd", "median", "interval": {"low", "high"},
// "without_value", "sensitivity": [{"symbol", "share"}], "histogram": {"edges", "counts"}} per
// result symbol; a result the same in every sample has none.
Json JsonStudy(const study::Study& study, const std::vector<std::string>& resultSymbols);

}  // namespace velmar::cli
