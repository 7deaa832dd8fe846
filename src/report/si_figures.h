#pragma once
// A figure in the units a record writes (MPH, feet, pounds, foot-pounds) beside its SI figure,
// by the exact factors of the one units table (core/units.h).

#include <optional>
#include <string>

namespace velmar::report {

// "73.66 km/h" for 45.77 "MPH"; nothing for a unit without an SI figure of its own (seconds,
// degrees, a factor) or one not known.
std::optional<std::string> SiFigure(double value, const std::string& unit);

}  // namespace velmar::report
