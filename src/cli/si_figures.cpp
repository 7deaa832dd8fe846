#include "cli/si_figures.h"

#include <algorithm>

#include "cli/support.h"
#include "core/number_text.h"
#include "core/units.h"

namespace velmar::cli {
namespace {

// The SI figure to show beside a result: only where it says something the screen's does not.
std::optional<std::string> ShownBeside(const calc::ResultNumber& n, int decimals) {
    if (!n.value) return std::nullopt;
    const core::Unit* unit = core::UnitOfScreenText(n.unit);
    const std::optional<SiFigure> si = SiFigureOf(*n.value, n.unit);
    if (!si || unit == nullptr || unit->id == si->unit) return std::nullopt;
    return core::NumberText(si->value, decimals) + " " + si->unit;
}

// The columns a UTF-8 text takes: one per character.
std::size_t Columns(const std::string& utf8) {
    std::size_t columns = 0;
    for (const char c : utf8) columns += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return columns;
}

}  // namespace

std::optional<SiFigure> SiFigureOf(core::Real value, std::string_view unitText) {
    const core::Unit* unit = core::UnitOfScreenText(unitText);
    if (unit == nullptr) return std::nullopt;
    const core::Unit* si = core::UnitById(unit->si);
    if (si == nullptr) return std::nullopt;
    return SiFigure{core::Converted(value, *unit, *si), std::string(si->id)};
}

std::vector<std::string> WithSiFigures(const std::vector<std::string>& shownUtf8,
                                       const std::vector<calc::ResultNumber>& numbers, bool resultWindow,
                                       int decimals) {
    std::vector<std::string> lines = shownUtf8;
    if (resultWindow && numbers.size() == 1) {
        const std::optional<std::string> beside = ShownBeside(numbers.front(), decimals);
        if (beside && !lines.empty() && lines.back().rfind("Result:", 0) == 0) lines.back() += " (" + *beside + ")";
        return lines;
    }
    std::vector<std::pair<std::string, std::string>> listed;  // label, figures
    for (const calc::ResultNumber& n : numbers) {
        if (const std::optional<std::string> beside = ShownBeside(n, decimals))
            listed.emplace_back(Utf8(n.name) + ":", core::NumberText(*n.value, decimals) + " " + Utf8(n.unit) + " (" +
                                                        *beside + ")");
    }
    std::size_t width = 0;
    for (const auto& [label, figures] : listed) width = std::max(width, Columns(label) + 1);
    for (const auto& [label, figures] : listed) lines.push_back(label + std::string(width - Columns(label), ' ') + figures);
    return lines;
}

}  // namespace velmar::cli
