#pragma once
// The results window across the bottom of the screen, below the case form.

#include "damage/crush_computation.h"
#include "damage/damage_state.h"
#include "ui/ui.h"

namespace velmar::damage {

// Opens the results window and writes both vehicles' figures (or "BARRIER"); says on the case
// form which CDC was not corrected; while a case record is active, reports its name, keeps the
// result texts and appends them. The window stays open.
void ShowCaseResults(ui::Ui& ui, DamageState& state, const CaseResults& results);

}  // namespace velmar::damage
