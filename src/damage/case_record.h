#pragma once
// The case record file: the header of the session record, then one 18-line block per
// computation, each with its case beside the record as "<record>-<N>.case", N the block's place
// among the record's damage blocks, counted under the record's lock. A failed create, open,
// write or close stops the program ("Runtime error ...").

#include <string>

#include "damage/crush_computation.h"
#include "damage/damage_state.h"

namespace velmar::ui {
struct Ui;
}

namespace velmar::damage {

// Asks for the file name and creates the file with its header. An empty name creates nothing:
// a message line says so and recording stays off.
void StartCaseRecord(ui::Ui& ui, DamageState& state);

// Appends the results block of state.ResultTexts to the case record, with the case beside it,
// and keeps the block's number in state.CaseBlockNumber.
void AppendCaseResults(DamageState& state, const CaseResults& results);

}  // namespace velmar::damage
