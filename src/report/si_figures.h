#pragma once
// A figure in the units a record writes (MPH, feet, pounds, foot-pounds) beside its SI figure,
// with the exact factors of the definitions: 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 lbf =
// 4.4482216152605 N, 1 mile = 1609.344 m.

#include <optional>
#include <string>

namespace velmar::report {

// "73.66 km/h" for 45.77 "MPH"; nothing for a unit without an SI figure of its own (seconds,
// degrees, a factor) or one not known.
std::optional<std::string> SiFigure(double value, const std::string& unit);

}  // namespace velmar::report
