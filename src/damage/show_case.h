#pragma once
// ShowIt: the picture of the case in the terminal, saved as PNG beside the case record and
// printed when asked.

#include "damage/damage_state.h"
#include "ui/ui.h"

namespace velmar::damage {

// Draws the case, shows it until a key is waiting (the key stays pending for the module menu),
// prints it when state.PrintPicture is set, and comes back to a blank text screen.
void ShowCase(ui::Ui& ui, DamageState& state);

}  // namespace velmar::damage
