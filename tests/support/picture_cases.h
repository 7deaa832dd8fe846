#pragma once
// Vehicles for the damage picture's tests and benchmarks.

#include "damage/damage_case.h"

namespace velmar::test {

// Vehicle 1 of the worked example: size class 3, front damage 60 inches wide, centred, crush
// 10, 12, 14, 12, 10, 8, force straight from the front.
inline damage::CaseVehicle ExampleVehicle() {
    damage::CaseVehicle v;
    v.SizeClass = 3;
    v.Cdc = "12FDEW2";
    v.Pdof = 0;
    v.CrushWidth = 60;
    v.Crush = {10, 12, 14, 12, 10, 8};
    v.DamageOffset = 0;
    return v;
}

}  // namespace velmar::test
