/*
 * Finds a unit in the units table by its text, converts the value to the table's SI unit for it
 * and prints the result, or gives nothing where there is no figure to add.
 */
#include "report/si_figures.h"

#include <cmath>
#include <cstdio>

#include "core/units.h"

namespace velmar::report {
namespace {

int Decimals(core::Quantity quantity) {
    switch (quantity) {
        case core::Quantity::kSpeed:
        case core::Quantity::kLength:
        case core::Quantity::kAcceleration: return 2;
        default: return 1;
    }
}

}  // namespace

std::optional<std::string> SiFigure(double value, const std::string& unit) {
    if (!std::isfinite(value) || unit.empty()) return std::nullopt;
    const core::Unit* from = core::UnitOfScreenText(unit);
    if (!from) from = core::TypedUnit(unit);
    if (!from) return std::nullopt;
    const core::Unit* to = core::UnitById(from->si);
    if (!to || to == from) return std::nullopt;  // SI already (seconds, degrees): nothing to add
    const double si = core::Converted(value, *from, *to);
    char text[64];
    // Minus zero equals 0, so it prints without its sign; the id is printed by its length and
    // needs no terminator.
    std::snprintf(text, sizeof text, "%.*f %.*s", Decimals(from->quantity), si == 0 ? 0.0 : si,
                  static_cast<int>(to->id.size()), to->id.data());
    return std::string(text);
}

}  // namespace velmar::report
