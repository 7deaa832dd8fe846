#pragma once
// What the case form's fields accept, as data: the form defines its fields from it, and a case
// read from elsewhere (a case file) is checked against it without the form. Pure: nothing of ui.

#include <cstddef>
#include <cstdint>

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

// Which of C1..C6 a depth's slot is, from 0.
constexpr std::size_t CrushDepth(CaseSlot slot) {
    return static_cast<std::size_t>(static_cast<int>(slot) - static_cast<int>(CaseSlot::C1));
}

// Sets the slot's value in a case's vehicle, or in the numbers the computation reads of one (which
// have no damage offset), whole numbers cut to their fields' types.
template <typename Vehicle>
void SetFieldValue(Vehicle& vehicle, CaseSlot slot, Real value) {
    switch (slot) {
        case CaseSlot::Size: vehicle.SizeClass = static_cast<std::uint8_t>(value); break;
        case CaseSlot::Weight: vehicle.Weight = static_cast<std::uint16_t>(value); break;
        case CaseSlot::Pdof: vehicle.Pdof = value; break;
        case CaseSlot::Stiffness: vehicle.StiffnessClass = static_cast<std::uint8_t>(value); break;
        case CaseSlot::CrushWidth: vehicle.CrushWidth = value; break;
        case CaseSlot::Offset:
            if constexpr (requires { vehicle.DamageOffset; }) vehicle.DamageOffset = value;
            break;
        default: vehicle.Crush[CrushDepth(slot)] = value; break;
    }
}

// The largest coefficient the stiffness prompts accept (the smallest is 0).
constexpr Real kMaxTypedCoefficient = 2000;

}  // namespace velmar::damage
