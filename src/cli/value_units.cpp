/*
 * Gives scripts one id per unit: UnitIds lists those some screen writes, UnitId looks one up.
 */
#include "cli/value_units.h"

#include "core/units.h"

namespace velmar::cli {

const std::vector<std::string>& UnitIds() {
    // Built on the first call, then shared, so the reference stays valid.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const core::Unit& u : core::Units())
            if (!u.screenTexts.empty()) all.emplace_back(u.id);
        return all;
    }();
    return ids;
}

std::optional<std::string> UnitId(std::string_view unitText) {
    if (const core::Unit* u = core::UnitOfScreenText(unitText)) return std::string(u->id);
    return std::nullopt;
}

}  // namespace velmar::cli
