/*
 * Turns a computed damage case into one journal entry, with vehicle 1 ahead of vehicle 2 in both
 * the inputs and the results. Numbers go in twice, as the value itself and as text to read, so
 * rounding the text loses nothing. The entry is only built and returned here. AppendCaseResults
 * asks for it with an empty file name and fills in the name and hash later, once the block number
 * is known.
 */
#include "damage/case_journal.h"

#include <charconv>

#include "damage/case_file.h"
#include "platform/cp437_unicode.h"

namespace velmar::damage {
namespace {

// Fixed notation with one decimal, independent of the locale: 12.34 gives "12.3". Negative zero
// compares equal to 0 and is swapped for 0.0, so an exact zero never shows a minus sign.
std::string OneDecimal(Real value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value == 0 ? 0.0 : value, std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

}  // namespace

core::JournalEntry CaseJournalEntry(const DamageCase& theCase,
                                    const std::array<std::optional<StiffnessCoefficients>, 2>& typedCoefficients,
                                    const CaseResults& results, const std::string& caseFile) {
    core::JournalEntry entry;
    entry.kind = "damage";
    entry.title = "Dravik Results";
    entry.name = "damage";
    entry.caseNumber = platform::Cp437ToUtf8(theCase.CaseNumber);
    if (!caseFile.empty()) entry.caseFile = caseFile;
    for (std::size_t i = 0; i < 2; ++i) {
        const CaseVehicle& v = theCase.Vehicle[i];
        const std::string lead = "vehicle" + std::to_string(i + 1) + ".";
        const std::string who = "Vehicle " + std::to_string(i + 1) + " ";
        const auto add = [&](const char* key, const char* label, Real value, const std::string& text, const char* unit) {
            entry.inputs.push_back({lead + key, who + label, value, text, unit});
        };
        add("size", "size class", v.SizeClass, std::to_string(v.SizeClass), "");
        add("weight", "weight", v.Weight, std::to_string(v.Weight), "lb");
        // The CDC is text, so it has no numeric value to give and bypasses add, which passes one
        // each time.
        entry.inputs.push_back({lead + "cdc", who + "CDC", std::nullopt, platform::Cp437ToUtf8(v.Cdc), ""});
        add("pdof", "PDOF", v.Pdof, ExactNumber(v.Pdof), "degrees");
        add("stiffness", "stiffness class", v.StiffnessClass, std::to_string(v.StiffnessClass), "");
        add("crash-l", "crush width L", v.CrushWidth, ExactNumber(v.CrushWidth), "in");
        // Keys count from 1 while the array counts from 0: Crush[0] of the second vehicle becomes
        // "vehicle2.c1", labelled "Vehicle 2 crush C1".
        for (std::size_t c = 0; c < v.Crush.size(); ++c) {
            const std::string key = "c" + std::to_string(c + 1), label = "crush C" + std::to_string(c + 1);
            add(key.c_str(), label.c_str(), v.Crush[c], ExactNumber(v.Crush[c]), "in");
        }
        add("d", "damage offset D", v.DamageOffset, ExactNumber(v.DamageOffset), "in");
        // Without typed coefficients the three keys are left out, so a reader can tell typed
        // values from a case that had none.
        if (const auto& typed = typedCoefficients[i]) {
            add("a", "stiffness A", typed->A, ExactNumber(typed->A), "lb/in");
            add("b", "stiffness B", typed->B, ExactNumber(typed->B), "lb/in\xC2\xB2");
            add("g", "stiffness G", typed->G, ExactNumber(typed->G), "lb");
        }
        const VehicleResults& r = results.vehicle[i];
        const auto result = [&](const char* key, const char* label, Real value, const char* unit) {
            entry.results.push_back({lead + key, who + label, value, OneDecimal(value), unit});
        };
        result("total-delta-v", "total delta-V", r.totalMph, "mph");
        result("longitudinal-delta-v", "longitudinal delta-V", r.longitudinalMph, "mph");
        result("lateral-delta-v", "lateral delta-V", r.lateralMph, "mph");
        result("energy-absorbed", "energy absorbed", r.energyFtLb, "ft-lb");
    }
    return entry;
}

}  // namespace velmar::damage
