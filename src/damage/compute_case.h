#pragma once
// The interactive computation: the stiffness questions, then the results (and the case record).

#include "damage/case_fields.h"
#include "damage/damage_state.h"
#include "ui/ui.h"

namespace velmar::damage {

// Asks whether to replace the tabled coefficients of the vehicle (1 or 2) and sets
// state.Stiffness to the typed ones or to the table's.
void ChooseStiffness(ui::Ui& ui, DamageState& state, int vehicleNumber);

// Computes the case as last typed and shows the results; appends them to the case record when
// one is active.
void ComputeCase(ui::Ui& ui, DamageState& state);

}  // namespace velmar::damage
