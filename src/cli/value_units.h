#pragma once
// The unit ids of the command line's JSON: each unit text that a screen writes maps to
// an id from one list, so that a script reads "mph" whether the screen wrote "MPH" or "mph".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmar::cli {

// Every id, in the order the documentation lists them.
const std::vector<std::string>& UnitIds();

// The id of a unit text as a screen writes it (CP437); nothing for a text that names no unit
// (an empty one) or one that the vocabulary lacks.
std::optional<std::string> UnitId(std::string_view unitText);

}  // namespace velmar::cli
