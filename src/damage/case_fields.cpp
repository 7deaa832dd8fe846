/*
 * Answers by slot what a case field accepts and what number a vehicle holds there. The rules are
 * one constant table searched by slot; the values come from a switch that SetFieldValue in the
 * header mirrors for writing.
 */
#include "damage/case_fields.h"

#include <array>

namespace velmar::damage {
namespace {

struct SlotRule {
    CaseSlot slot;
    CaseFieldRule rule;
};

// The crush width takes 0.5 to 299.99 and each depth up to 99.99, whatever the form's help lines say.
constexpr std::array<SlotRule, 14> kRules{{
    {CaseSlot::CaseNumber, {0, 0, "********************"}},
    {CaseSlot::Size, {1, 11, "##"}},
    {CaseSlot::Weight, {1000, 6000, "####"}},
    {CaseSlot::Cdc, {0, 0, "**!!!!*"}},
    {CaseSlot::Pdof, {-180, 180, "####"}},
    {CaseSlot::Stiffness, {1, 11, "##"}},
    {CaseSlot::CrushWidth, {0.5, 299.99, "######"}},
    {CaseSlot::C1, {0, 99.99, "#####"}},
    {CaseSlot::C2, {0, 99.99, "#####"}},
    {CaseSlot::C3, {0, 99.99, "#####"}},
    {CaseSlot::C4, {0, 99.99, "#####"}},
    {CaseSlot::C5, {0, 99.99, "#####"}},
    {CaseSlot::C6, {0, 99.99, "#####"}},
    {CaseSlot::Offset, {-99.9, 99.9, "#####"}},
}};


}  // namespace

CaseFieldRule FieldRule(CaseSlot slot) {
    for (const SlotRule& r : kRules)
        if (r.slot == slot) return r.rule;
    // Each slot has a row in kRules, so only a slot added without one would get here: no range and
    // an empty picture.
    return {};
}

Real FieldValue(const CaseVehicle& vehicle, CaseSlot slot) {
    switch (slot) {
        case CaseSlot::Size: return vehicle.SizeClass;
        case CaseSlot::Weight: return vehicle.Weight;
        case CaseSlot::Pdof: return vehicle.Pdof;
        case CaseSlot::Stiffness: return vehicle.StiffnessClass;
        case CaseSlot::CrushWidth: return vehicle.CrushWidth;
        case CaseSlot::Offset: return vehicle.DamageOffset;
        // C3 is two after C1 and so reads Crush[2]. The case number and the CDC stand before C1
        // and would wrap to a huge index, so they must not be passed.
        default: return vehicle.Crush[CrushDepth(slot)];
    }
}

}  // namespace velmar::damage
