#pragma once
// "Determine StIFfness Values": stiffness coefficients from a barrier test. Its result is three
// values in one text, so the screen runs its own pass from the framework's pieces.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/outcome.h"
#include "calc/screen_def.h"

namespace velmar::calc {

struct StiffnessCoefficients {
    Real A = 0, B = 0, G = 0;
};

// Title, labels and fields; the formula texts, substitution and unit are empty and `compute`
// is not set: the result is StiffnessResultText.
const ScreenDef& StiffnessDef();

// Nothing when the crush, the damage width or B is zero.
std::optional<StiffnessCoefficients> ComputeStiffness(Inputs values);

// "a = " A ", b = " B ", g = " G, or nothing when any of them has no value.
std::optional<std::string> StiffnessResultText(const Values& values);

// A, B and G as numbers, without writing texts; nothing when any of them has no value.
std::optional<std::vector<ResultNumber>> StiffnessNumbers(const Values& values);
// Their values alone, each at its place in out, out left as it is where they have none.
void StiffnessValues(Inputs values, std::span<Real> out);

// One pass: the result window with StiffnessResultText, its block, and A, B and G as numbers.
Outcome StiffnessOutcome(const Values& values);

}  // namespace velmar::calc
