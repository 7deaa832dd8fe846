/*
 * Turns inputs, results and ranges that are already computed into the JSON objects the commands
 * print. Labels and unit texts pass through JsonText, which makes UTF-8 of CP437, and AddUnit
 * gives inputs and results the same two unit keys. A number without a value becomes null and keeps
 * its key. Lists of symbols and numbers are paired by position, so a caller must build both in one
 * order.
 */
#include "cli/json_output.h"

#include "cli/support.h"
#include "calc/result_text.h"
#include "calc/registry.h"
#include "core/field_rules.h"
#include "core/units.h"

namespace velmar::cli {
namespace {

// symbols names every input, not just the ranged ones, so the object holds the whole point at
// which the extreme lies. A number without a value anywhere has no extreme and becomes null.
Json JsonExtreme(const std::optional<Extreme>& extreme, const std::vector<std::string>& symbols, int decimals) {
    if (!extreme) return nullptr;
    Json inputs = Json::object();
    for (std::size_t i = 0; i < symbols.size() && i < extreme->inputs.size(); ++i)
        inputs[symbols[i]] = extreme->inputs[i];
    return Json{{"value", extreme->value},
                {"text", JsonText(RangeNumberText(extreme->value, decimals))},
                {"inputs", inputs}};
}

Json OrNull(const std::optional<Real>& value) { return value ? Json(*value) : Json(nullptr); }

}  // namespace

Json JsonText(std::string_view cp437) { return Utf8(cp437); }

Json JsonLines(const std::vector<std::string>& cp437Lines) {
    Json lines = Json::array();
    for (const std::string& line : cp437Lines) lines.push_back(JsonText(line));
    return lines;
}

void AddUnit(Json& object, std::string_view unitText) {
    // One id for each unit, so that a script reads "mph" whether the screen wrote "MPH" or "mph".
    const core::Unit* unit = core::UnitOfScreenText(unitText);
    // A text that matches no known unit gets a null id, and unit_text still shows what the screen
    // wrote.
    object["unit"] = unit ? Json(std::string(unit->id)) : Json(nullptr);
    object["unit_text"] = JsonText(unitText);
}

Json JsonEnvelope(const std::string& command) { return Json{{"schema", kJsonSchema}, {"command", command}}; }

Json JsonInput(std::string_view label, std::optional<Real> value, const std::string& text, bool given,
               std::string_view unitText) {
    Json input{{"label", JsonText(Trimmed(label))}, {"value", OrNull(value)}, {"text", JsonText(text)}, {"given", given}};
    AddUnit(input, unitText);
    return input;
}

Json JsonInputSpec(const InputSpec& spec) {
    const core::RealBounds b = core::RealFieldBounds(spec.min, spec.max);
    // A preset marks the input as a number. A text input gets null limits, its presetText as
    // default and false for ranges; a number gets null only on a side where RealFieldBounds sets
    // no bound.
    const bool number = spec.preset.has_value();
    Json input{{"label", JsonText(Trimmed(spec.label))},
               {"meaning", spec.meaning.empty() ? Json(nullptr) : JsonText(spec.meaning)},
               {"min", number && b.lower > -core::NoBound ? Json(b.lower) : Json(nullptr)},
               {"max", number && b.upper < core::NoBound ? Json(b.upper) : Json(nullptr)},
               {"default", number ? Json(*spec.preset) : JsonText(spec.presetText)},
               {"whole", spec.whole},
               {"ranges", number && spec.ranges}};
    AddUnit(input, spec.unit);
    return input;
}

std::string ResultSymbol(const calc::ResultNumber& number) { return calc::ScreenName(number.name); }

Json JsonResults(const std::vector<calc::ResultNumber>& numbers, const std::vector<std::string>& symbols,
                 int decimals) {
    Json results = Json::object();
    for (std::size_t i = 0; i < numbers.size() && i < symbols.size(); ++i) {
        const calc::ResultNumber& n = numbers[i];
        // Guards both dereferences of the value below. A number that cannot be written keeps its
        // label and unit, with null for value and text.
        const bool writable = calc::IsWritable(n.value);
        Json result{{"label", JsonText(n.name)},
                    {"value", writable ? Json(*n.value) : Json(nullptr)},
                    {"text", writable ? JsonText(RangeNumberText(*n.value, decimals)) : Json(nullptr)}};
        AddUnit(result, n.unit);
        results[symbols[i]] = result;
    }
    return results;
}

Json JsonRange(const RangeReport& report, const std::vector<std::string>& symbols,
               const std::vector<std::string>& resultSymbols) {
    Json inputs = Json::object();
    // The limits are listed for the ranged inputs alone, while the points under lowest and highest
    // name all inputs.
    for (const RangedInput& r : report.ranged) inputs[r.symbol] = Json{{"low", r.span.low}, {"high", r.span.high}};
    Json results = Json::object();
    for (std::size_t i = 0; i < report.numbers.size() && i < resultSymbols.size(); ++i) {
        const NumberRange& n = report.numbers[i];
        Json result{{"label", JsonText(n.name)}};
        AddUnit(result, n.unit);
        result["lowest"] = JsonExtreme(n.lowest, symbols, report.decimals);
        result["highest"] = JsonExtreme(n.highest, symbols, report.decimals);
        results[resultSymbols[i]] = result;
    }
    return Json{{"inputs", inputs},
                {"points", report.points},
                {"without_value", report.withoutValue},
                {"sampled", report.sampled},
                {"results", results}};
}

// dump throws on text that is not valid UTF-8, so strings in CP437 must have gone through JsonText
// or Utf8 before they get here.
std::string JsonDocument(const Json& object) { return object.dump(2) + "\n"; }

}  // namespace velmar::cli
