/*
 * Adds SI figures to results, either in printed lines or in a JSON object. Both ways look up a
 * unit in the core::Unit table, follow its si id to a second entry and convert between the two.
 * For text, WithSiFigures asks ShownBeside for each result and places what it gets; for JSON,
 * AddSiObjects walks the inputs, results, range and study and changes the object in place. A unit
 * the table lacks is no error: the figure is simply left out.
 */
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
    // A unit that is its own SI unit gives nothing here, though SiFigureOf does return a figure
    // for it.
    if (!si || unit == nullptr || unit->id == si->unit) return std::nullopt;
    return core::NumberText(si->value, decimals) + " " + si->unit;
}

// The columns a UTF-8 text takes: one per character.
std::size_t Columns(const std::string& utf8) {
    std::size_t columns = 0;
    // UTF-8 continuation bytes have the top bits 10 and are not counted. "\xC2\xB1" is two bytes
    // but one column: C2 counts, B1 does not.
    for (const char c : utf8) columns += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return columns;
}

// The SI unit and the factor to it of a unit id as the JSON names it; nothing for null or an id
// the table lacks.
struct SiConversion {
    // Both pointers must be set before the call operator is used; SiOfId returns a conversion only
    // when it has found both units.
    const core::Unit* from = nullptr;
    const core::Unit* to = nullptr;
    Json operator()(const Json& number) const {
        // Anything that is not a number becomes null, so a missing mean or bound stays missing in
        // the SI object.
        return number.is_number() ? Json(core::Converted(number.get<core::Real>(), *from, *to)) : Json(nullptr);
    }
};
std::optional<SiConversion> SiOfId(const Json& unitId) {
    if (!unitId.is_string()) return std::nullopt;
    const core::Unit* from = core::UnitById(unitId.get<std::string>());
    const core::Unit* to = from ? core::UnitById(from->si) : nullptr;
    if (to == nullptr) return std::nullopt;
    return SiConversion{from, to};
}

// {"value", "unit"} beside an object's value.
void AddSiValue(Json& object, const SiConversion& si) {
    // A value that is null or absent gets no "si" object at all, unlike the range and study
    // figures, which carry null.
    if (object.is_object() && object.contains("value") && object["value"].is_number())
        object["si"] = Json{{"value", si(object["value"])}, {"unit", std::string(si.to->id)}};
}

// The unit of the input or result of that symbol.
std::optional<SiConversion> SiOfSymbol(const Json& computation, const char* part, const std::string& symbol) {
    // The keys are tested first because indexing a const Json with a missing key is not allowed.
    // An entry found here must therefore have a "unit" key.
    if (!computation.contains(part) || !computation[part].contains(symbol)) return std::nullopt;
    return SiOfId(computation[part][symbol]["unit"]);
}

}  // namespace

void AddSiObjects(Json& computation) {
    for (const char* part : {"inputs", "results"}) {
        if (!computation.contains(part)) continue;
        for (auto& [symbol, number] : computation[part].items())
            if (const auto si = SiOfId(number["unit"])) AddSiValue(number, *si);
    }
    if (computation.contains("range")) {
        Json& range = computation["range"];
        // The range's inputs take their unit from the input of the same symbol in the main part.
        for (auto& [symbol, input] : range["inputs"].items())
            if (const auto si = SiOfSymbol(computation, "inputs", symbol))
                input["si"] = Json{{"low", (*si)(input["low"])}, {"high", (*si)(input["high"])}, {"unit", std::string(si->to->id)}};
        for (auto& [symbol, result] : range["results"].items()) {
            const auto si = SiOfId(result["unit"]);
            if (!si) continue;
            // The two extremes share the unit of their result, so one conversion serves both.
            for (const char* end : {"lowest", "highest"}) AddSiValue(result[end], *si);
        }
    }
    if (computation.contains("study")) {
        for (auto& [symbol, study] : computation["study"].items()) {
            // A study's figures are in the unit of the result with the same symbol.
            const auto si = SiOfSymbol(computation, "results", symbol);
            if (!si) continue;
            // The standard deviation goes through the same conversion as the mean, which holds as
            // long as units differ by a factor alone, without an offset.
            Json figures{{"unit", std::string(si->to->id)}, {"mean", (*si)(study["mean"])}, {"sd", (*si)(study["sd"])},
                         {"median", (*si)(study["median"])}};
            figures["interval"] = study["interval"].is_object()
                                      ? Json{{"low", (*si)(study["interval"]["low"])}, {"high", (*si)(study["interval"]["high"])}}
                                      : Json(nullptr);
            study["si"] = figures;
        }
    }
}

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
        // rfind with position 0 tests for a prefix. If the last line does not begin with
        // "Result:", the lines go back unchanged.
        if (beside && !lines.empty() && lines.back().rfind("Result:", 0) == 0) lines.back() += " (" + *beside + ")";
        return lines;
    }
    std::vector<std::pair<std::string, std::string>> listed;  // label, figures
    for (const calc::ResultNumber& n : numbers) {
        // Name and unit are turned into UTF-8 here, before the labels are measured, because
        // Columns counts UTF-8 characters.
        if (const std::optional<std::string> beside = ShownBeside(n, decimals))
            listed.emplace_back(Utf8(n.name) + ":", core::NumberText(*n.value, decimals) + " " + Utf8(n.unit) + " (" +
                                                        *beside + ")");
    }
    std::size_t width = 0;
    // The width is the longest label plus one space. Labels of 17 and 9 columns give 18, so they
    // are followed by 1 and 9 spaces and the figures line up.
    for (const auto& [label, figures] : listed) width = std::max(width, Columns(label) + 1);
    for (const auto& [label, figures] : listed) lines.push_back(label + std::string(width - Columns(label), ' ') + figures);
    return lines;
}

}  // namespace velmar::cli
