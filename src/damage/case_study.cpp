#include "damage/case_study.h"

#include <cmath>

#include "core/field_rules.h"
#include "damage/case_fields.h"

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

std::string StudiedSymbol(std::size_t input, bool coefficientInputs) {
    const std::size_t perVehicle = kStudiedFields.size() + (coefficientInputs ? 3 : 0), field = input % perVehicle;
    static constexpr std::array<const char*, 3> kCoefficients{"A", "B", "G"};
    return "V" + std::to_string(input / perVehicle + 1) + " " +
           (field < kStudiedFields.size() ? kStudiedFields[field].label : kCoefficients[field - kStudiedFields.size()]);
}

namespace {

// One sample of the case: the vehicles' numbers as given, each input drawn put in its place. Only
// the inputs with an uncertainty are looked at: a study gives every other its value.
struct CaseSample {
    std::array<CrushVehicle, 2> given;
    std::array<std::optional<StiffnessCoefficients>, 2> typed;
    std::size_t perVehicle = kStudiedFields.size();  // inputs; with the coefficients, three more
    std::vector<core::RealBounds> bounds;
    std::vector<Real> values;        // per input, as given
    std::vector<std::size_t> drawn;  // the inputs with an uncertainty

    void operator()(std::span<const Real> in, std::span<Real> out) const {
        std::array<CrushVehicle, 2> vehicles = given;
        std::array<StiffnessCoefficients, 2> coefficients{typed[0].value_or(StiffnessCoefficients{}),
                                                          typed[1].value_or(StiffnessCoefficients{})};
        for (const std::size_t i : drawn) {
            // Only what is drawn is checked: the case as typed was accepted by its form.
            if (in[i] == values[i]) continue;
            if (!bounds[i].holds(in[i])) return;
            const std::size_t v = i / perVehicle, f = i % perVehicle;
            if (f < kStudiedFields.size()) SetFieldValue(vehicles[v], kStudiedFields[f].slot, in[i]);
            else if (f == kStudiedFields.size()) coefficients[v].A = in[i];
            else if (f == kStudiedFields.size() + 1) coefficients[v].B = in[i];
            else coefficients[v].G = in[i];
        }
        for (std::size_t v = 0; v < 2; ++v)
            if (!typed[v]) coefficients[v] = TableCoefficients(vehicles[v]);
        const std::array<Real, 8> numbers = StudiedNumbers(ComputeResults(vehicles, coefficients));
        for (std::size_t r = 0; r < numbers.size(); ++r)
            if (std::isfinite(numbers[r])) out[r] = numbers[r];
    }
};

}  // namespace

CaseStudy StudyOfCase(const DamageCase& damageCase, const std::array<std::optional<StiffnessCoefficients>, 2>& typed,
                      const std::vector<std::optional<study::Uncertainty>>& uncertainties, bool coefficientInputs) {
    CaseStudy s;
    CaseSample sample{{CrushVehicleOf(damageCase.Vehicle[0]), CrushVehicleOf(damageCase.Vehicle[1])}, typed,
                      kStudiedFields.size() + (coefficientInputs ? 3 : 0), {}, {}, {}};
    for (std::size_t v = 0; v < 2; ++v) {
        for (const StudiedField& f : kStudiedFields) {
            const CaseFieldRule rule = FieldRule(f.slot);
            sample.values.push_back(FieldValue(damageCase.Vehicle[v], f.slot));
            sample.bounds.push_back(core::RealFieldBounds(rule.min, rule.max));
        }
        if (!coefficientInputs) continue;
        const StiffnessCoefficients c = typed[v].value_or(StiffnessCoefficients{});
        for (Real value : {c.A, c.B, c.G}) {
            sample.values.push_back(value);
            sample.bounds.push_back(core::RealFieldBounds(0, kMaxTypedCoefficient));
        }
    }
    for (std::size_t i = 0; i < sample.values.size(); ++i) {
        const std::size_t field = i % sample.perVehicle;
        const bool whole = field < kStudiedFields.size() && kStudiedFields[field].whole;
        const std::optional<study::Uncertainty>& u = i < uncertainties.size() ? uncertainties[i] : std::nullopt;
        s.inputs.push_back({StudiedSymbol(i, coefficientInputs), u ? *u : study::Uncertainty::Exact(sample.values[i]), whole,
                            sample.bounds[i].lower, sample.bounds[i].upper});
        if (s.inputs.back().uncertainty.uncertain()) sample.drawn.push_back(i);
    }
    s.model = std::move(sample);
    return s;
}

}  // namespace velmar::damage
