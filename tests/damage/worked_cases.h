/*
 * Builds the inputs that damage tests start from and holds the record text expected for one of
 * them. Both cases take vehicle 1 from the same builder, so a change to its values reaches both.
 * Each call returns a fresh value that a test may alter freely. The expected block is fixed text
 * and does not follow a changed input.
 */
#pragma once
// The cases the damage tests share: the two-vehicle collision and vehicle 1 against a barrier.

#include <string>

#include "damage/damage_case.h"

namespace velmar::damage::test_cases {

// The narrowing casts wrap silently: a class must lie in 0 to 255 and a weight in 0 to 65535, or
// 65536 would become 0.
inline CaseVehicle Vehicle(int stiffnessClass, const char* cdc, Real pdof, int weight, Real width,
                           std::array<Real, 6> crush) {
    CaseVehicle v;
    v.StiffnessClass = static_cast<std::uint8_t>(stiffnessClass);
    v.Cdc = cdc;
    v.Pdof = pdof;
    v.Weight = static_cast<std::uint16_t>(weight);
    v.CrushWidth = width;
    v.Crush = crush;
    return v;
}

// Front damage, PDOF -20: coefficients 317, 56, 901.
inline CaseVehicle FrontVehicle() { return Vehicle(3, "12FDEW2", -20, 3000, 60, {10, 12, 14, 12, 10, 8}); }
// Right-side damage, PDOF 90: coefficients 173, 57, 263.
inline CaseVehicle SideVehicle() { return Vehicle(3, "03RPEW2", 90, 3500, 72, {5, 8, 10, 8, 5, 2}); }

inline DamageCase TwoVehicleCase() {
    DamageCase c;
    c.CaseNumber = "A-17";
    c.Vehicle = {FrontVehicle(), SideVehicle()};
    return c;
}

// Vehicle 1 is the front vehicle with its PDOF of -20 set to 0; vehicle 2 gets only the class that
// marks a barrier.
inline DamageCase BarrierCase() {
    DamageCase c;
    c.Vehicle[0] = FrontVehicle();
    c.Vehicle[0].Pdof = 0;
    c.Vehicle[1].StiffnessClass = kBarrierClass;
    return c;
}

// The case record's block for the two-vehicle case with its tabled coefficients.
inline const std::string kTwoVehicleBlock =
    "Dravik Results\r\n"
    "==============\r\n"
    "                            MPH\r\n"
    "     Vehicle 1  \r\n"
    "     ---------  \r\n"
    "     Total Delta V:        18.6 (mph) 29.9 km/h\r\n"
    "     Longitudinal Delta V: -17.5 (mph) -28.1 km/h\r\n"
    "     Lateral Delta V:      6.3 (mph) 10.2 km/h\r\n"
    "     Energy Absorbed:      46541.1 FT/LB 63063.2 NT-M\r\n"
    " \r\n"
    "     Vehicle 2  \r\n"
    "     ---------  \r\n"
    "     Total Delta V:        15.9 (mph) 25.6 km/h\r\n"
    "     Longitudinal Delta V: -0.1 (mph) -0.1 km/h\r\n"
    "     Lateral Delta V:      -15.9 (mph) -25.6 km/h\r\n"
    "     Energy Absorbed:      17689.2 FT/LB 23968.9 NT-M\r\n"
    " \r\n"
    "================================================ \r\n";

}  // namespace velmar::damage::test_cases
