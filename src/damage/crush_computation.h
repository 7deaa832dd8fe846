#pragma once
// The damage computation without a screen: stiffness coefficients from the table, crush energy,
// the direction-of-force correction, delta-V and its components, the result texts and the
// case-record block. The module's screens and the command line both build on these.

#include <array>
#include <string>

#include "damage/damage_case.h"

namespace velmar::damage {

// What the computation reads of a vehicle: the numbers of its case form and its CDC's damage area,
// without the texts, so that a study's samples build it on the stack.
struct CrushVehicle {
    int SizeClass = 1;
    Real Weight = 1;  // pounds, whole
    char Area = '\0';  // DamageArea of the CDC
    Real Pdof = 0;
    int StiffnessClass = 1;
    Real CrushWidth = 0;
    std::array<Real, 6> Crush{};
};
CrushVehicle CrushVehicleOf(const CaseVehicle& vehicle);

// The coefficients of the table for the vehicle's stiffness class and damage area, with the
// replacements of classes 7, 8 and 9; 0, 0, 0 where the table has no values.
StiffnessCoefficients TableCoefficients(const CrushVehicle& vehicle);
StiffnessCoefficients TableCoefficients(const CaseVehicle& vehicle);

// The energy in inch-pounds absorbed by the crush profile over the crush width (all six depths).
Real CrushEnergy(const CrushVehicle& vehicle, const StiffnessCoefficients& coefficients);
Real CrushEnergy(const CaseVehicle& vehicle, const StiffnessCoefficients& coefficients);

// 1 + tan^2 of the angle in degrees, the tangent taken as sine over cosine.
Real AngleFactor(Real degrees);

// The energy corrected for the direction of force. A CDC without a known damage area leaves the
// energy as it is.
Real CorrectForPdof(char area, Real pdof, Real energy);
Real CorrectForPdof(const std::string& cdc, Real pdof, Real energy);

// One vehicle's figures as the results window shows them.
struct VehicleResults {
    Real totalMph = 0;
    Real longitudinalMph = 0;
    Real lateralMph = 0;
    Real energyFtLb = 0;
    Real totalKmh = 0;
    Real longitudinalKmh = 0;
    Real lateralKmh = 0;
    Real energyNm = 0;
};

struct CaseResults {
    std::array<VehicleResults, 2> vehicle{};
    // Vehicle 2 is shown as "BARRIER" (its figures are all 0).
    bool vehicle2Barrier = false;
    // The vehicle's energy was computed but its CDC names no damage area F, B, R or L, so the
    // energy is not corrected for the direction of force.
    std::array<bool, 2> uncorrected{};
};

// Vehicle 2's stiffness class makes it a fixed barrier: no energy, the barrier's mass.
bool IsFixedBarrier(const DamageCase& damageCase);

// Computes both vehicles with the coefficients given (coefficients[1] is not used against a
// fixed barrier). Weights must be positive, as the case form ensures.
CaseResults ComputeResults(const DamageCase& damageCase, const std::array<StiffnessCoefficients, 2>& coefficients);
CaseResults ComputeResults(const std::array<CrushVehicle, 2>& vehicles,
                           const std::array<StiffnessCoefficients, 2>& coefficients);

// The line the results name the vehicles with a CDC without a damage area with ("Vehicle 1 CDC: no
// damage area F, B, R or L - energy not corrected"); empty where both have one or are not computed.
std::string UncorrectedNote(const CaseResults& results);

// The eight texts kept for the case record: per vehicle total, longitudinal and lateral delta-V
// ("18.6 (mph) 29.9 km/h") and the energy ("4567.8 FT/LB 6189.4 NT-M").
std::array<std::string, 8> BuildResultTexts(const CaseResults& results);

// The 18 lines of one computation in the case record, each with its CR LF.
std::string CaseResultsBlock(const std::array<std::string, 8>& texts);

}  // namespace velmar::damage
