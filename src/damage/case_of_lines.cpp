/*
 * Rebuilds a damage case from key and value lines without rejecting any of them. Numbers pass
 * through NumberOr, which takes a fallback, and texts through TextOf, which converts from UTF-8 to
 * code page 437. A caller gets a complete case even from an empty list.
 */
#include "damage/case_of_lines.h"

#include <charconv>
#include <string>

#include "platform/cp437_unicode.h"

namespace velmar::damage {
namespace {

// The whole text must be a number: for "12x" from_chars stops at the x, the end check fails and
// the fallback is returned. Empty text and numbers too large for a double fall back as well.
Real NumberOr(const std::vector<CaseLine>& lines, const std::string& key, Real otherwise) {
    const std::optional<std::string> text = CaseValueOf(lines, key);
    if (!text) return otherwise;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : otherwise;
}

// A missing key gives an empty text. Text that code page 437 cannot express is kept as its UTF-8
// bytes.
std::string TextOf(const std::vector<CaseLine>& lines, const std::string& key) {
    const std::string utf8 = CaseValueOf(lines, key).value_or("");
    return platform::Utf8ToCp437(utf8).value_or(utf8);
}

}  // namespace

DamageCase CaseOfLines(const std::vector<CaseLine>& lines) {
    DamageCase c;
    c.CaseNumber = TextOf(lines, "case");
    for (std::size_t v = 0; v < 2; ++v) {
        CaseVehicle& vehicle = c.Vehicle[v];
        const CaseVehicle preset{};
        const auto number = [&](CaseNumber n, Real otherwise) {
            return NumberOr(lines, CaseSymbol(v, CaseKeys()[n]), otherwise);
        };
        vehicle.SizeClass = static_cast<std::uint8_t>(number(kSize, preset.SizeClass));
        vehicle.Weight = static_cast<std::uint16_t>(number(kWeight, preset.Weight));
        vehicle.Cdc = TextOf(lines, "vehicle" + std::to_string(v + 1) + ".cdc");
        vehicle.Pdof = number(kPdof, preset.Pdof);
        vehicle.StiffnessClass = static_cast<std::uint8_t>(number(kStiffness, preset.StiffnessClass));
        vehicle.CrushWidth = number(kCrushWidth, preset.CrushWidth);
        // Counting up from kC1 relies on the six crush enumerators being consecutive.
        for (std::size_t k = 0; k < 6; ++k) vehicle.Crush[k] = number(CaseNumber(kC1 + k), 0);
        vehicle.DamageOffset = number(kOffset, preset.DamageOffset);
    }
    return c;
}

}  // namespace velmar::damage
