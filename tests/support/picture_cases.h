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

// Two vehicles: the example one and a larger one with right-side damage off its centre.
inline damage::DamageCase TwoVehicleCase() {
    damage::DamageCase c;
    c.Vehicle[0] = ExampleVehicle();
    auto& second = c.Vehicle[1];
    second.SizeClass = 5;
    second.Cdc = "03RYEW3";
    second.Pdof = 60;
    second.CrushWidth = 80;
    second.Crush = {5, 8, 12, 16, 10, 4};
    second.DamageOffset = 20;
    return c;
}

}  // namespace velmar::test
