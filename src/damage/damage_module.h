#pragma once
// The damage-analysis module "Dravik": its menu (New, Rerun, ShowIt, Quit), the case form, the
// computation, the results, the case record and the picture.

#include "ui/ui.h"

namespace velmar::damage {

// Runs the module until the user chooses Quit. Everything it keeps lives only while it runs.
void DamageModule(ui::Ui& ui);

}  // namespace velmar::damage
