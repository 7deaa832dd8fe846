#pragma once
// `--units si`: each result with its figure in SI units beside the screen's own
// (`50.41 MPH (81.13 km/h)`), from the exact factors of core/units.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_output.h"
#include "calc/outcome.h"
#include "core/real.h"

namespace velmar::cli {

// The number in the SI unit that a figure in the screen's unit is also shown in: ft in m, in in
// cm, mph in km/h, ft/s in m/s, lb in kg, ft-lb in J, ...; the same value where the unit is SI
// already (s, deg). Nothing where the screen's unit is not known (or there is none).
struct SiFigure {
    core::Real value = 0;
    std::string unit;  // the SI unit's id
};
std::optional<SiFigure> SiFigureOf(core::Real value, std::string_view unitText);

// The lines a result prints, each result that has an SI figure other than its own with that
// figure beside it, written with the screen's decimals: a result window's one result on its
// "Result:" line, and, for the other layouts (tables, several results), a line per result after
// them ("Distance To Stop:     119.84 feet (36.53 m)").
std::vector<std::string> WithSiFigures(const std::vector<std::string>& shownUtf8,
                                       const std::vector<calc::ResultNumber>& numbers, bool resultWindow,
                                       int decimals);

// `--units si --json`: every number of a computation's object whose unit is known gets its SI
// figure: inputs, results and the range's extremes an "si" object {"value", "unit"}; the
// range's inputs {"low", "high", "unit"}; each study {"unit", "mean", "sd", "median",
// "interval"}. Numbers without a unit are left as they are.
void AddSiObjects(Json& computation);

}  // namespace velmar::cli
