/*
 * Carries out the calc command: it lists the calculations with their inputs, or runs one of them
 * on SYMBOL=VALUE arguments. RunCalcCommand looks up the screen, and BuildRequest turns the
 * arguments into one value per input, in the order of the screen's inputs, which the later steps
 * index by position. The screen is evaluated once on those values; where an argument was a range,
 * that run uses its middle and ComputeRange adds the spread. Refuse does not return, so the code
 * after a failed check relies on that check having held.
 */
#include "app/cli_calc.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/cli_json.h"
#include "app/cli_range.h"
#include "app/cli_record.h"
#include "app/cli_support.h"
#include "calc/result_text.h"
#include "calc/registry.h"
#include "core/number_text.h"
#include "core/field_rules.h"

namespace velmar::app::cli {
namespace {

using calc::RegisteredScreen;
using calc::ScreenInput;

// Text already at or over the width comes back whole, so a long entry pushes the columns after it
// to the right instead of being cut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

void PrintList(std::ostream& out, bool json) {
    Json screens = Json::array();
    for (const RegisteredScreen& s : calc::Screens()) {
        if (json) {
            Json inputs = Json::array();
            for (const ScreenInput& in : s.inputs) {
                const core::RealBounds b = core::RealFieldBounds(in.min, in.max);
                // A side without a bound is written as null, so a reader of the JSON never meets
                // the NoBound marker as if it were a limit.
                inputs.push_back(Json{{"symbol", in.symbol},
                                      {"label", JsonText(Trimmed(in.label))},
                                      {"min", b.lower > -core::NoBound ? Json(b.lower) : Json(nullptr)},
                                      {"max", b.upper < core::NoBound ? Json(b.upper) : Json(nullptr)},
                                      {"default", in.preset},
                                      {"unit", JsonText(in.unit)}});
            }
            screens.push_back(Json{{"name", s.name}, {"title", JsonText(s.title)}, {"inputs", inputs}});
            continue;
        }
        out << s.name << "  " << Utf8(s.title) << (s.inputs.empty() ? "  (a table)" : "") << "\n";
        // Measured afresh for each screen, so the columns line up within one screen but not across
        // the list.
        std::size_t labelWidth = 0;
        for (const ScreenInput& in : s.inputs) labelWidth = std::max(labelWidth, Trimmed(in.label).size());
        for (const ScreenInput& in : s.inputs) {
            std::string line = "    " + Padded(in.symbol, 9) + Padded(Trimmed(in.label), labelWidth + 2) +
                               Padded(RangeText(in.min, in.max), 16) +
                               Padded("default " + core::NumberText(in.preset, 255), 12) + in.unit;
            // An input without a unit would otherwise leave the padding of the default column at
            // the end of the line.
            line.erase(line.find_last_not_of(' ') + 1);
            // Converted only after padding, because Padded counts bytes and a character can take
            // several in UTF-8.
            out << Utf8(line) << "\n";
        }
    }
    if (json) PrintJson(out, Json{{"screens", screens}});
}

std::string Names() {
    std::string names;
    for (const RegisteredScreen& s : calc::Screens()) names += (names.empty() ? "" : ", ") + s.name;
    return names;
}

std::string Symbols(const RegisteredScreen& s) {
    std::string symbols;
    for (const ScreenInput& in : s.inputs) symbols += (symbols.empty() ? "" : ", ") + in.symbol;
    return symbols;
}

// An exact match anywhere in the list wins over the looser SameSymbol, so an input stays reachable
// by its own spelling even if an earlier one also matches loosely.
std::size_t FindInput(const RegisteredScreen& s, const std::string& symbol) {
    for (std::size_t i = 0; i < s.inputs.size(); ++i)
        if (s.inputs[i].symbol == symbol) return i;
    for (std::size_t i = 0; i < s.inputs.size(); ++i)
        if (SameSymbol(s.inputs[i].symbol, symbol)) return i;
    if (s.inputs.empty()) Refuse(s.name + " takes no values; it is a table");
    Refuse("unknown symbol '" + symbol + "' for " + s.name + "; its symbols are " + Symbols(s));
}

struct Request {
    calc::Values values;  // the given values, the middles of ranges, the presets for the rest
    std::vector<RangedInput> ranged;
};

Request BuildRequest(const RegisteredScreen& s, const std::vector<std::string>& assignments) {
    Request r;
    for (const ScreenInput& in : s.inputs) r.values.push_back(in.preset);
    std::vector<bool> given(s.inputs.size(), false);
    for (const std::string& a : assignments) {
        // Splits at the first equals sign; any later one stays in the value text for ParseSpan to
        // judge.
        const std::size_t eq = a.find('=');
        if (eq == std::string::npos || eq == 0)
            Refuse("'" + a + "' is not SYMBOL=VALUE; the symbols of " + s.name + " are " + Symbols(s));
        const std::size_t i = FindInput(s, a.substr(0, eq));
        const ScreenInput& in = s.inputs[i];
        // Checked by position, so two spellings that lead to the same input count as a repeat.
        if (given[i]) Refuse(in.symbol + " is given twice");
        given[i] = true;
        const std::string text = a.substr(eq + 1);
        const Span span = ParseSpan(in.symbol, text);
        if (span.isRange() && in.whole) Refuse(in.symbol + ": a count takes one whole number, not a range");
        // Both ends are tested, since a range can have a middle within the limits and an end
        // outside them.
        for (const Real end : {span.low, span.high}) CheckValue(in.symbol, end, in.min, in.max, in.whole);
        r.values[i] = span.middle();
        if (span.isRange()) r.ranged.push_back({i, in.symbol, span});
    }
    if (s.countInput >= 0) {
        // Without a count, the highest measurement given decides how many there are.
        const auto c = static_cast<std::size_t>(s.countInput);
        std::size_t highest = 0;
        // The measurements follow the count directly, so the distance from it is a measurement's
        // number: with the count at index 2, a value given at index 5 is the third.
        for (std::size_t i = c + 1; i < given.size(); ++i)
            if (given[i]) highest = i - c;
        if (!given[c]) {
            // The count is only ever raised: a preset of 2 with a third measurement given becomes
            // 3, while a preset of 4 stays 4. Measurements skipped below the highest keep their
            // presets.
            r.values[c] = std::max(r.values[c], static_cast<Real>(highest));
        } else if (static_cast<Real>(highest) > r.values[c]) {
            Refuse(s.inputs[c + highest].symbol + " is beyond the count " + s.inputs[c].symbol + "=" +
                   ArgumentNumber(r.values[c]));
        }
    }
    return r;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CommandArgs parsed = ParseCommandArgs(args, true, false);
    if (parsed.list) {
        if (!parsed.words.empty() || parsed.record) Refuse("--list takes no calculation name and no --record");
        PrintList(out, parsed.json);
        return 0;
    }
    if (parsed.words.empty()) Refuse("calc needs the name of a calculation; velmar calc --list shows them");
    const RegisteredScreen* screen = calc::FindScreen(parsed.words.front());
    if (screen == nullptr) Refuse("unknown calculation '" + parsed.words.front() + "'; the names are " + Names());
    const Request request = BuildRequest(*screen, {parsed.words.begin() + 1, parsed.words.end()});

    const calc::Outcome outcome = screen->evaluate(request.values);
    // Leaves before the record is touched, so a run without a value adds nothing to it.
    if (!outcome.hasValue) {
        std::string message = screen->name + ": " + calc::kNoValueText;
        if (!outcome.substitution.empty()) message += " (" + Utf8(outcome.substitution) + ")";
        throw CommandError(kNoValue, message);
    }
    std::optional<RangeReport> range;
    if (!request.ranged.empty()) {
        if (outcome.numbers.empty()) Refuse(screen->name + ": its result is a table of its own and has no range");
        range = ComputeRange(request.values, request.ranged, outcome.numbers,
                             screen->numbers);
    }
    // Comes after the range work, so a refusal there leaves the record unchanged. The text added
    // is that of the single run on the middles.
    if (parsed.record) AppendToRecord(Cp437FileName("--record", *parsed.record), outcome.record);

    if (!parsed.json) {
        for (const std::string& line : outcome.shown) out << Utf8(line) << "\n";
        if (range) PrintRange(out, *range);
        return 0;
    }
    std::vector<std::string> symbols;
    Json inputs = Json::object();
    for (std::size_t i = 0; i < screen->inputs.size(); ++i) {
        symbols.push_back(screen->inputs[i].symbol);
        // These are the values really used, with presets, range middles and a raised count filled
        // in, not just what was typed.
        inputs[symbols.back()] = request.values[i];
    }
    Json numbers = Json::array();
    for (const calc::ResultNumber& n : outcome.numbers) numbers.push_back(JsonNumber(n));
    // Without a result window the formula, substitution, result and unit keys remain but hold
    // null; the range key, by contrast, is absent unless a range was given.
    const bool window = outcome.resultWindow;
    Json object{{"name", screen->name},
                {"title", JsonText(screen->title)},
                {"inputs", inputs},
                {"formula", window ? JsonLines({outcome.formula1, outcome.formula2}) : Json(nullptr)},
                {"substitution", window ? JsonText(outcome.substitution) : Json(nullptr)},
                {"result", window ? JsonText(outcome.result) : Json(nullptr)},
                {"unit", window ? JsonText(outcome.unit) : Json(nullptr)},
                {"numbers", numbers},
                {"shown", JsonLines(outcome.shown)}};
    if (range) object["range"] = JsonRange(*range, symbols);
    PrintJson(out, object);
    return 0;
}

}  // namespace velmar::app::cli
