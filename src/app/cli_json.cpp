/*
 * Builds the JSON of the commands from result numbers and range reports. Names, units and texts
 * pass through JsonText on their way from CP437, and values get their text from RangeNumberText,
 * the same function that the plain range output uses. PrintJson writes the finished object.
 */
#include "app/cli_json.h"

#include <ostream>

#include "app/cli_support.h"
#include "calc/result_text.h"

namespace velmar::app::cli {
namespace {

Json JsonExtreme(const std::optional<Extreme>& extreme, const std::vector<std::string>& symbols, int decimals) {
    if (!extreme) return nullptr;
    Json inputs = Json::object();
    // Pairs symbols and inputs by position and stops at the shorter list. The whole point is
    // listed, including the inputs without a range.
    for (std::size_t i = 0; i < symbols.size() && i < extreme->inputs.size(); ++i)
        inputs[symbols[i]] = extreme->inputs[i];
    return Json{{"value", extreme->value},
                {"text", JsonText(RangeNumberText(extreme->value, decimals))},
                {"inputs", inputs}};
}

}  // namespace

Json JsonText(std::string_view cp437) { return Utf8(cp437); }

Json JsonLines(const std::vector<std::string>& cp437Lines) {
    // Starting from array() makes an empty list come out as [] and not as null.
    Json lines = Json::array();
    for (const std::string& line : cp437Lines) lines.push_back(JsonText(line));
    return lines;
}

Json JsonNumber(const calc::ResultNumber& number, int decimals) {
    std::optional<std::string> text;
    // value and text hang on this one test, so they are either both present or both null.
    if (calc::IsWritable(number.value)) text = RangeNumberText(*number.value, decimals);
    Json value = nullptr;
    if (text) value = *number.value;
    return Json{{"name", JsonText(number.name)},
                {"value", value},
                {"text", text ? JsonText(*text) : Json(nullptr)},
                {"unit", JsonText(number.unit)}};
}

Json JsonRange(const RangeReport& report, const std::vector<std::string>& symbols) {
    Json inputs = Json::object();
    for (const RangedInput& r : report.ranged) inputs[r.symbol] = Json::array({r.span.low, r.span.high});
    Json numbers = Json::array();
    for (const NumberRange& n : report.numbers)
        numbers.push_back(Json{{"name", JsonText(n.name)},
                               {"unit", JsonText(n.unit)},
                               {"lowest", JsonExtreme(n.lowest, symbols, report.decimals)},
                               {"highest", JsonExtreme(n.highest, symbols, report.decimals)}});
    return Json{{"inputs", inputs}, {"points", report.points}, {"withoutValue", report.withoutValue}, {"numbers", numbers}};
}

// dump throws on strings that are not valid UTF-8, so CP437 text must have been converted before
// it gets here.
void PrintJson(std::ostream& out, const Json& object) { out << object.dump(2) << "\n"; }

}  // namespace velmar::app::cli
