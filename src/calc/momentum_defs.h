#pragma once
// The two conservation-of-momentum screens as data: their labels and fields, the two impact
// speeds and the texts of their record block.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/screen_def.h"

namespace velmar::calc {

struct MomentumDef {
    // Title (record only), labels at column 3, fields at column 34 and the two formula lines.
    ScreenDef screen{};
    // Rows of the two " IMPACT SPEED:" results, the upper first.
    std::array<int, 2> resultRows{};
    // The two impact speeds, the upper row's first.
    std::array<Real, 2> (*compute)(Inputs) = nullptr;
    // The record's ResultText from the two speeds written with two decimals, the upper first.
    std::function<std::string(const std::string& upper, const std::string& lower)> resultText{};
};

// The two impact speeds as numbers, named by the headings above them, and one pass: the headings
// with the two impact speeds and the block.
Calculation MomentumCalculation(const MomentumDef& def);

const MomentumDef& MomentumRightAngleDef();
const MomentumDef& MomentumObliqueDef();

}  // namespace velmar::calc
