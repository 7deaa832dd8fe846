#pragma once
// A case as the lines of its `.case` file give it, for drawing it again: each number where the
// file gives one that reads, the form's default where it does not.

#include <vector>

#include "damage/case_file.h"
#include "damage/damage_case.h"

namespace velmar::damage {

DamageCase CaseOfLines(const std::vector<CaseLine>& lines);

}  // namespace velmar::damage
