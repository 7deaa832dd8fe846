#pragma once
// ShowIt: the picture of the case in the terminal, saved as PNG beside the case record and
// printed when asked.

#include <string>

#include "damage/damage_state.h"
#include "ui/ui.h"

namespace velmar::damage {

// Draws the case, shows it until a key is waiting (the key stays pending for the module menu),
// prints it when state.PrintPicture is set, and comes back to a blank text screen.
// Printing and saving faults are noted on the blank screen; the case is kept.
void ShowCase(ui::Ui& ui, DamageState& state);

// The PNG of block N beside a case record: the record's path without its extension, then "-N.png".
std::string PicturePath(const std::string& recordPath, int number);

}  // namespace velmar::damage
