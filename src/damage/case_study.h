#pragma once
// The damage case as a study sees it: every numeric field of both vehicles an input, exact at the
// case's value or with an uncertainty, and the eight results (per vehicle the total, longitudinal
// and lateral delta-V and the energy absorbed) as the function of those inputs.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "damage/case_form.h"
#include "damage/crush_computation.h"
#include "study/study.h"

namespace velmar::damage {

// The numeric fields of a vehicle, in the order of the case form, with their labels.
struct StudiedField {
    CaseSlot slot;
    const char* label;
    bool whole;  // a class or the weight: whole numbers
};
constexpr std::array<StudiedField, 12> kStudiedFields{{
    {CaseSlot::Size, "Size", true},
    {CaseSlot::Weight, "Weight", true},
    {CaseSlot::Pdof, "PDOF", false},
    {CaseSlot::Stiffness, "Stiffness", true},
    {CaseSlot::CrushWidth, "CRASH L", false},
    {CaseSlot::C1, "C1", false},
    {CaseSlot::C2, "C2", false},
    {CaseSlot::C3, "C3", false},
    {CaseSlot::C4, "C4", false},
    {CaseSlot::C5, "C5", false},
    {CaseSlot::C6, "C6", false},
    {CaseSlot::Offset, "D", false},
}};
constexpr std::size_t kStudiedInputs = 2 * kStudiedFields.size();  // vehicle 1's fields, then vehicle 2's

// The eight results, named and in the units the results window gives first.
struct StudiedResult {
    std::string name, unit;
};
std::vector<StudiedResult> StudiedResults();
std::array<Real, 8> StudiedNumbers(const CaseResults& results);

// The symbol of an input: "V1 C3", "V2 Weight" (with the coefficients among the inputs, "V1 A").
std::string StudiedSymbol(std::size_t input, bool coefficientInputs = false);

// The case's study. typed: the coefficients the user typed for a vehicle, where the tabled ones
// were replaced; elsewhere each sample takes the table's for its classes. With coefficientInputs,
// each vehicle's fields are followed by its A, B and G as inputs (as a case file gives them, 0
// where the table's are used), and a sample of a vehicle with typed coefficients takes those
// inputs' values. uncertainties: per input (vehicle 1's, then vehicle 2's), nothing where exact.
// A drawn value outside the range its field accepts counts as a sample without a value, as the
// form would refuse it. The model looks only at the inputs uncertain here: a study of other
// uncertainties takes a model of its own.
struct CaseStudy {
    std::vector<study::StudyInput> inputs;
    study::Model model;
};
CaseStudy StudyOfCase(const DamageCase& damageCase, const std::array<std::optional<StiffnessCoefficients>, 2>& typed,
                      const std::vector<std::optional<study::Uncertainty>>& uncertainties, bool coefficientInputs = false);

}  // namespace velmar::damage
