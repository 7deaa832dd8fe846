#pragma once
// The command line's JSON: one object per command, texts as UTF-8, keys in a fixed order.

#include <iosfwd>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/cli_range.h"
#include "calc/outcome.h"

namespace velmar::app::cli {

using Json = nlohmann::ordered_json;

Json JsonText(std::string_view cp437);
Json JsonLines(const std::vector<std::string>& cp437Lines);
// {"name", "value", "text", "unit"}: the value with the text the screen writes; null without value.
Json JsonNumber(const calc::ResultNumber& number, int decimals = 2);
// {"inputs": {symbol: [low, high]}, "points", "withoutValue", "numbers": [{"name", "unit",
// "lowest": {"value", "text", "inputs": {symbol: value}}, "highest": {...}}]}; inputs names
// every input by its symbol, in the order of the values.
Json JsonRange(const RangeReport& report, const std::vector<std::string>& symbols);
void PrintJson(std::ostream& out, const Json& object);

}  // namespace velmar::app::cli
