#pragma once
// "Determine StIFfness Values": stiffness coefficients from a barrier test. Its result is three
// values in one text, so the screen runs its own pass from the framework's pieces.

#include <optional>
#include <string>

#include "calc/calculation.h"
#include "calc/screen_def.h"

namespace velmar::calc {

struct StiffnessCoefficients {
    Real A = 0, B = 0, G = 0;
};

// Title, labels and fields; the formula texts, substitution and unit are empty and `compute`
// is not set: the result is the calculation's.
const ScreenDef& StiffnessDef();

// Nothing when the crush, the damage width or B is zero.
std::optional<StiffnessCoefficients> ComputeStiffness(Inputs values);

// A, B and G as numbers, and one pass: the result window with "a = " A ", b = " B ", g = " G, or
// its text for no value when any of them has none.
const Calculation& StiffnessCalculation();

}  // namespace velmar::calc
