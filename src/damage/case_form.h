#pragma once
// The case: its defaults and the case form in which the user enters both vehicles.

#include "damage/case_fields.h"
#include "damage/damage_state.h"
#include "ui/ui.h"

namespace velmar::damage {

// Every field of the case back to its default, the case number empty.
void ResetCase(DamageState& state);

// Closes the windows the module has open (form and results), restoring what they covered.
void CloseModuleWindows(ui::Ui& ui, const DamageState& state);

// Draws the case form, runs it until F10 or Esc, then computes and shows the case.
void EditCase(ui::Ui& ui, DamageState& state);

}  // namespace velmar::damage
