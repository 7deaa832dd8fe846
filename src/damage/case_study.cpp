#include "damage/case_study.h"

#include <cmath>

#include "core/field_rules.h"

namespace velmar::damage {

std::vector<StudiedResult> StudiedResults() {
    std::vector<StudiedResult> results;
    for (int v = 1; v <= 2; ++v) {
        const std::string vehicle = "V" + std::to_string(v) + " ";
        results.push_back({vehicle + "Total Delta V", "mph"});
        results.push_back({vehicle + "Longitudinal Delta V", "mph"});
        results.push_back({vehicle + "Lateral Delta V", "mph"});
        results.push_back({vehicle + "Energy Absorbed", "FT/LB"});
    }
    return results;
}

std::array<Real, 8> StudiedNumbers(const CaseResults& results) {
    std::array<Real, 8> numbers{};
    for (std::size_t v = 0; v < 2; ++v) {
        const VehicleResults& r = results.vehicle[v];
        numbers[v * 4] = r.totalMph;
        numbers[v * 4 + 1] = r.longitudinalMph;
        numbers[v * 4 + 2] = r.lateralMph;
        numbers[v * 4 + 3] = r.energyFtLb;
    }
    return numbers;
}

std::string StudiedSymbol(std::size_t input) {
    return "V" + std::to_string(input / kStudiedFields.size() + 1) + " " + kStudiedFields[input % kStudiedFields.size()].label;
}

CaseStudy StudyOfCase(const DamageCase& damageCase, const std::array<std::optional<StiffnessCoefficients>, 2>& typed,
                      const std::vector<std::optional<study::Uncertainty>>& uncertainties) {
    CaseStudy s;
    std::vector<core::RealBounds> bounds;
    std::vector<Real> given;
    for (std::size_t i = 0; i < kStudiedInputs; ++i) {
        const StudiedField& f = kStudiedFields[i % kStudiedFields.size()];
        const Real value = FieldValue(damageCase.Vehicle[i / kStudiedFields.size()], f.slot);
        given.push_back(value);
        const std::optional<study::Uncertainty>& u = i < uncertainties.size() ? uncertainties[i] : std::nullopt;
        s.inputs.push_back({StudiedSymbol(i), u ? *u : study::Uncertainty::Exact(value), f.whole});
        const CaseFieldRule rule = FieldRule(f.slot);
        bounds.push_back(core::RealFieldBounds(rule.min, rule.max));
    }
    s.model = [damageCase, typed, bounds, given](std::span<const Real> in, std::span<Real> out) {
        DamageCase drawn = damageCase;
        for (std::size_t i = 0; i < in.size(); ++i) {
            // Only what is drawn is checked: the case as typed was accepted by its form.
            if (in[i] == given[i]) continue;
            if (!bounds[i].holds(in[i])) return;
            SetFieldValue(drawn.Vehicle[i / kStudiedFields.size()], kStudiedFields[i % kStudiedFields.size()].slot, in[i]);
        }
        std::array<StiffnessCoefficients, 2> used{};
        for (std::size_t v = 0; v < 2; ++v) used[v] = typed[v] ? *typed[v] : TableCoefficients(drawn.Vehicle[v]);
        const std::array<Real, 8> numbers = StudiedNumbers(ComputeResults(drawn, used));
        for (std::size_t r = 0; r < numbers.size(); ++r)
            if (std::isfinite(numbers[r])) out[r] = numbers[r];
    };
    return s;
}

}  // namespace velmar::damage
