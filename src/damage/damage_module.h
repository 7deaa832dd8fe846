#pragma once
// The damage-analysis module "Dravik": its menu (New, Rerun, ShowIt, Quit), the case form, the
// computation, the results, the case record and the picture.

#include "damage/damage_case.h"
#include "ui/ui.h"

namespace velmar::damage {

// Runs the module until the user chooses Quit. Everything it keeps lives only while it runs.
// With an opened case (`velmar open`) the module starts as New does, the record question
// first, but with that case in the form in place of the defaults, as if it had been typed.
void DamageModule(ui::Ui& ui, const DamageCase* opened = nullptr);

}  // namespace velmar::damage
