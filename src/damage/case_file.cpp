#include "damage/case_file.h"

#include <charconv>

#include "damage/case_fields.h"
#include "platform/cp437_unicode.h"

namespace velmar::damage {
namespace {

// The shortest text that reads back to exactly this value.
std::string ExactNumber(Real value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value == 0 ? 0.0 : value).ptr;
    return std::string(text, end);
}

void AddLine(std::string& out, const std::string& key, const std::string& value) {
    out += key + " = " + value + "\n";
}

// A field the user emptied holds 0, which the form takes even where its range leaves 0 out; the
// case file says so with an empty value, which only such a field gives.
std::string FormNumber(CaseSlot slot, Real value, Real preset, const std::string& text) {
    const CaseFieldRule rule = FieldRule(slot);
    const bool emptied = value == 0 && value != preset && (rule.min > 0 || rule.max < 0);
    return emptied ? std::string() : text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string QuotedCaseText(const std::string& utf8Text) {
    const bool quoted = !utf8Text.empty() &&
                        (IsBlank(utf8Text.front()) || IsBlank(utf8Text.back()) || utf8Text.front() == '"');
    return quoted ? '"' + utf8Text + '"' : utf8Text;
}

std::string UnquotedCaseText(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::string CaseFileText(const DamageCase& theCase,
                         const std::array<std::optional<StiffnessCoefficients>, 2>& typedCoefficients) {
    std::string out;
    AddLine(out, "case", QuotedCaseText(platform::Cp437ToUtf8(theCase.CaseNumber)));
    for (std::size_t i = 0; i < 2; ++i) {
        const CaseVehicle& v = theCase.Vehicle[i];
        const CaseVehicle preset{};
        const std::string lead = "vehicle" + std::to_string(i + 1) + ".";
        const auto number = [&](const char* key, CaseSlot slot, Real value, Real presetValue, const std::string& text) {
            AddLine(out, lead + key, FormNumber(slot, value, presetValue, text));
        };
        number("size", CaseSlot::Size, v.SizeClass, preset.SizeClass, std::to_string(v.SizeClass));
        number("weight", CaseSlot::Weight, v.Weight, preset.Weight, std::to_string(v.Weight));
        AddLine(out, lead + "cdc", QuotedCaseText(platform::Cp437ToUtf8(v.Cdc)));
        number("pdof", CaseSlot::Pdof, v.Pdof, preset.Pdof, ExactNumber(v.Pdof));
        number("stiffness", CaseSlot::Stiffness, v.StiffnessClass, preset.StiffnessClass, std::to_string(v.StiffnessClass));
        number("crash-l", CaseSlot::CrushWidth, v.CrushWidth, preset.CrushWidth, ExactNumber(v.CrushWidth));
        for (std::size_t c = 0; c < v.Crush.size(); ++c)
            AddLine(out, lead + "c" + std::to_string(c + 1), ExactNumber(v.Crush[c]));
        number("d", CaseSlot::Offset, v.DamageOffset, preset.DamageOffset, ExactNumber(v.DamageOffset));
        if (const auto& typed = typedCoefficients[i]) {
            AddLine(out, lead + "a", ExactNumber(typed->A));
            AddLine(out, lead + "b", ExactNumber(typed->B));
            AddLine(out, lead + "g", ExactNumber(typed->G));
        }
    }
    return out;
}

}  // namespace velmar::damage
