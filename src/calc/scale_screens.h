#pragma once
// "Time at any Speed" and "Acceleration from a Stop": ten columns of numbers over rulers, each
// column recorded as a CalcBlock of its own.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/screen_def.h"

namespace velmar::calc {

const ScreenDef& TimeAtAnySpeedDef();        // fields D (feet), S (MPH)
const ScreenDef& AccelerationFromStopDef();  // fields A (ft/s/s), T (seconds)

struct ScaleColumn {
    std::vector<std::string> cells;     // one per scale, top to bottom; kNoValueCell where none
    std::optional<std::string> record;  // the block's results text; nothing when a number has none
};
using Scale = std::array<ScaleColumn, 10>;

// The ten columns. Like the screens, they use up the form's scaled values: each step takes a
// tenth of the typed value off the variable itself.
Scale TimeAtAnySpeedScale(Values& values);
Scale AccelerationScale(Values& values);

// One pass: the scales as the window shows them and their ten blocks; no results to range or study.
const Calculation& TimeAtAnySpeedCalculation();
const Calculation& AccelerationCalculation();

// A scale line: the eight-character label and the ruler with ticks every six columns.
std::string ScaleLine(const std::string& label);

}  // namespace velmar::calc
