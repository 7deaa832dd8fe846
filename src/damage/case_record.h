#pragma once
// The case record file: the header of the session record, then one 18-line block per
// computation. A failed create, open, write or close stops the program ("Runtime error ...").

#include <array>
#include <string>

#include "damage/damage_state.h"

namespace velmar::ui {
struct Ui;
}

namespace velmar::damage {

// Asks for the file name and creates the file with its header. An empty name creates nothing:
// a message line says so and recording stays off.
void StartCaseRecord(ui::Ui& ui, DamageState& state);

// Appends one results block to the named file.
void AppendCaseResults(const std::string& fileName, const std::array<std::string, 8>& texts);

}  // namespace velmar::damage
