#pragma once
// The command line's JSON, one shape for `calc`, `damage` and `--list`: an object with the
// `schema` number and the command; inputs and results keyed by symbol, each with its label;
// numbers as JSON numbers, with the text the screen writes beside them; every unit as the
// screen's text and an id from one vocabulary. docs/velmar.schema.json describes it.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/range_report.h"
#include "calc/outcome.h"

namespace velmar::cli {

using Json = nlohmann::ordered_json;

// Raised when the shape changes in a way a script would notice. Every key is snake_case.
constexpr int kJsonSchema = 2;

Json JsonText(std::string_view cp437);
Json JsonLines(const std::vector<std::string>& cp437Lines);
// {"unit": id or null, "unit_text": the screen's text}, added to an object.
void AddUnit(Json& object, std::string_view unitText);

// {"schema", "command"}: what every object starts with.
Json JsonEnvelope(const std::string& command);

// One input of a computation: {"label", "value", "text", "given", "unit", "unit_text"}; value null
// for a text input (a case number, a CDC); given false where the form's preset stands in for it.
Json JsonInput(std::string_view label, std::optional<Real> value, const std::string& text, bool given,
               std::string_view unitText);

// One input as a list describes it: {"label", "meaning", "min", "max", "default", "whole",
// "ranges", "unit", "unit_text"}; min and max null where the field has no bound.
struct InputSpec {
    std::string label, meaning;  // CP437; meaning empty: null
    Real min = 0, max = 0;       // as the field is defined; both 0: any value
    std::optional<Real> preset;  // nothing: a text input
    std::string presetText;      // a text input's default
    bool whole = false, ranges = true;
    std::string unit;
};
Json JsonInputSpec(const InputSpec& spec);

// The symbol of a result number: its name in lower case, "-" for blanks and signs.
std::string ResultSymbol(const calc::ResultNumber& number);
// {symbol: {"label", "value", "text", "unit", "unit_text"}}; value and text null without value.
Json JsonResults(const std::vector<calc::ResultNumber>& numbers, const std::vector<std::string>& symbols,
                 int decimals);

// {"inputs": {symbol: {"low", "high"}}, "points", "without_value", "sampled", "results": {symbol: {"label",
// "unit", "unit_text", "lowest": {"value", "text", "inputs": {symbol: value}}, "highest"}}};
// symbols names every input in the order of the values, resultSymbols every number.
Json JsonRange(const RangeReport& report, const std::vector<std::string>& symbols,
               const std::vector<std::string>& resultSymbols);

std::string JsonDocument(const Json& object);

}  // namespace velmar::cli
