/*
 * Prepares a damage case for an uncertainty study: a list of inputs, each exact or uncertain, and
 * a model that recomputes the case for one set of input values. Inputs are numbered vehicle by
 * vehicle, the studied fields first and then, if asked for, A, B and G. StudiedSymbol, the values,
 * the bounds and the drawn list all rely on that numbering. Results have a fixed order of their
 * own, shared by StudiedResults and StudiedNumbers.
 */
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

// Each vehicle takes four places, so vehicle 2's energy lands at 1 * 4 + 3 = 7. The order must
// stay that of StudiedResults, because names and numbers are matched by position alone.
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

// Division gives the vehicle and the remainder the field. With n studied fields and coefficients
// included, input n is "V1 A" and input n + 3 is the first field of V2; without them, input n
// already belongs to V2.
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
    std::vector<Real> values;  // per input, as given
    // An input with an uncertainty and where its value goes: a field of the vehicle, or its A, B
    // or G (coefficient 0, 1 or 2).
    struct Drawn {
        // The input number indexes the sample's in, values and bounds alike.
        std::size_t input, vehicle;
        CaseSlot slot;
        int coefficient = -1;
    };
    std::vector<Drawn> drawn;

    // Works on copies, so one sample leaves nothing behind for the next. The order matters: drawn
    // values go in first, then table coefficients are looked up, then the case is computed.
    void operator()(std::span<const Real> in, std::span<Real> out) const {
        std::array<CrushVehicle, 2> vehicles = given;
        std::array<StiffnessCoefficients, 2> coefficients{typed[0].value_or(StiffnessCoefficients{}),
                                                          typed[1].value_or(StiffnessCoefficients{})};
        for (const Drawn& d : drawn) {
            const Real value = in[d.input];
            // Only what is drawn is checked: the case as typed was accepted by its form.
            if (value == values[d.input]) continue;
            // One value outside its field's range abandons the whole sample, and out is left
            // untouched.
            if (!bounds[d.input].holds(value)) return;
            StiffnessCoefficients& c = coefficients[d.vehicle];
            if (d.coefficient < 0) SetFieldValue(vehicles[d.vehicle], d.slot, value);
            else (d.coefficient == 0 ? c.A : d.coefficient == 1 ? c.B : c.G) = value;
        }
        // Looked up from the vehicle as sampled, so a drawn field that the table depends on also
        // changes the coefficients.
        for (std::size_t v = 0; v < 2; ++v)
            if (!typed[v]) coefficients[v] = TableCoefficients(vehicles[v]);
        const std::array<Real, 8> numbers = StudiedNumbers(ComputeResults(vehicles, coefficients));
        // A result that is infinite or not a number is skipped by itself; the other results of the
        // sample are still written.
        for (std::size_t r = 0; r < numbers.size(); ++r)
            if (std::isfinite(numbers[r])) out[r] = numbers[r];
    }
};

}  // namespace

// The list of uncertainties may be shorter than the inputs, or empty: an input without an entry is
// taken as exact at the case's own value.
CaseStudy StudyOfCase(const DamageCase& damageCase, const std::array<std::optional<StiffnessCoefficients>, 2>& typed,
                      const std::vector<std::optional<study::Uncertainty>>& uncertainties, bool coefficientInputs) {
    CaseStudy s;
    CaseSample sample{{CrushVehicleOf(damageCase.Vehicle[0]), CrushVehicleOf(damageCase.Vehicle[1])}, typed,
                      kStudiedFields.size() + (coefficientInputs ? 3 : 0), {}, {}, {}};
    // Values and bounds are pushed in step and in the order StudiedSymbol counts. Skipping the
    // coefficients here must agree with perVehicle, or every input of vehicle 2 would be
    // misnumbered.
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
        // For a missing entry the conditional yields a temporary, which the const reference keeps
        // alive to the end of the pass.
        const std::optional<study::Uncertainty>& u = i < uncertainties.size() ? uncertainties[i] : std::nullopt;
        s.inputs.push_back({StudiedSymbol(i, coefficientInputs), u ? *u : study::Uncertainty::Exact(sample.values[i]), whole,
                            sample.bounds[i].lower, sample.bounds[i].upper});
        if (!s.inputs.back().uncertainty.uncertain()) continue;
        const bool isField = field < kStudiedFields.size();
        // For a coefficient the slot is given only to fill the member; operator() looks at it just
        // when coefficient is negative.
        sample.drawn.push_back({i, i / sample.perVehicle, isField ? kStudiedFields[field].slot : CaseSlot::Size,
                                isField ? -1 : static_cast<int>(field - kStudiedFields.size())});
    }
    // Moved last, because the loop above still reads the sample's values and bounds.
    s.model = std::move(sample);
    return s;
}

}  // namespace velmar::damage
