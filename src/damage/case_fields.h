#pragma once
// What the case form's fields accept, as data: for reading a case from elsewhere (the command
// line) without the form.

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

// The largest coefficient the stiffness prompts accept (the smallest is 0).
constexpr Real kMaxTypedCoefficient = 2000;

}  // namespace velmar::damage
