#pragma once
// F5 at the module's menu once a case was computed: the study window over both vehicles' numeric
// fields and the eight results.

#include <string>
#include <vector>

#include "damage/damage_state.h"
#include "ui/ui.h"

namespace velmar::damage {

// What was typed in the study window's fields, kept while the module is open.
using CaseStudyTexts = std::vector<std::string>;

void RunCaseStudyWindow(ui::Ui& ui, const DamageState& state, CaseStudyTexts& typed);

}  // namespace velmar::damage
