#pragma once
// "Time and Distance to Decelerate": braking from an initial to a final speed after a reaction
// time, shown in a results table of its own and recorded as a DecelBlock.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/screen_def.h"

namespace velmar::calc {

// Fields Vi, Vf (MPH), Tr (seconds), F (drag factor); the table takes the place of the formula
// texts, so the definition has none.
const ScreenDef& DecelerateDef();

struct DecelerateTable {
    // The value row, left to right: Vi/Vi', Vf/Vf', braking time, distance to stop, total time,
    // total distance; a number without a value shows kNoValueCell.
    std::array<std::string, 6> cells;
    // The block it records; nothing when a number has no value.
    std::optional<DecelBlock> record;
    bool finalAboveInitial = false;
};

DecelerateTable ComputeDecelerateTable(const Values& values);

// The four computed numbers of the value row, named by their headings, and one pass: the table
// as the window shows it and its DecelBlock.
const Calculation& DecelerateCalculation();

}  // namespace velmar::calc
