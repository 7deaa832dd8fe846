#pragma once
// What the case form's fields accept, as data: the form defines its fields from it, and a case
// read from elsewhere (a case file) is checked against it without the form. Pure: nothing of ui.

#include "damage/damage_case.h"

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

// A vehicle's value that a slot other than the case number and the CDC edits, as a number.
Real FieldValue(const CaseVehicle& vehicle, CaseSlot slot);
void SetFieldValue(CaseVehicle& vehicle, CaseSlot slot, Real value);

// The largest coefficient the stiffness prompts accept (the smallest is 0).
constexpr Real kMaxTypedCoefficient = 2000;

}  // namespace velmar::damage
