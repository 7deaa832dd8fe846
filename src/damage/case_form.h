#pragma once
// The case: its defaults and the case form in which the user enters both vehicles.

#include "damage/damage_state.h"
#include "ui/ui.h"

namespace velmar::damage {

// The variable a field of the case form edits: the case number, or one of a vehicle's values.
enum class CaseSlot { CaseNumber, Size, Weight, Cdc, Pdof, Stiffness, CrushWidth, C1, C2, C3, C4, C5, C6, Offset };

// What the form accepts for a slot (both vehicles alike), for reading a case from elsewhere: the
// range as the field is defined (both 0: none) and the picture.
struct CaseFieldRule {
    Real min = 0, max = 0;
    const char* picture = "";
};
CaseFieldRule FieldRule(CaseSlot slot);

// Every field of the case back to its default, the case number empty.
void ResetCase(DamageState& state);

// Closes the windows the module has open (form and results), restoring what they covered.
void CloseModuleWindows(ui::Ui& ui, const DamageState& state);

// Draws the case form, runs it until F10 or Esc, then computes and shows the case.
void EditCase(ui::Ui& ui, DamageState& state);

}  // namespace velmar::damage
