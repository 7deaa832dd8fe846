#pragma once
// The case of the damage module: a case number and two vehicles, as the case form edits them.

#include <array>
#include <cstdint>
#include <string>

#include "core/real.h"

namespace velmar::damage {

using core::RadiansPerDegree;
using core::Real;

// Vehicle 2 with this stiffness class is a fixed barrier; with this size class it is shown as one.
constexpr int kBarrierClass = 11;

struct CaseVehicle {
    std::uint8_t SizeClass = 1;
    std::uint16_t Weight = 1;  // pounds
    std::string Cdc;           // collision deformation classification as typed
    Real Pdof = 0;             // degrees: 0 front, positive to the right side
    std::uint8_t StiffnessClass = 1;
    Real CrushWidth = 0;             // L, inches
    std::array<Real, 6> Crush{};     // C1..C6, inches
    Real DamageOffset = 0;           // D, inches
};

struct DamageCase {
    std::string CaseNumber;
    std::array<CaseVehicle, 2> Vehicle{};  // Vehicle[0] is vehicle 1
};

// The third character of a CDC (F, B, R or L for the areas the module knows), or 0 when the
// CDC is shorter than three characters.
inline char DamageArea(const std::string& cdc) { return cdc.size() >= 3 ? cdc[2] : '\0'; }

// True for the damage areas the module knows: F, B, R and L.
inline bool KnownDamageArea(char area) { return area == 'F' || area == 'B' || area == 'R' || area == 'L'; }

// Vehicle 2 is shown as "BARRIER", in the results and in the picture, for the barrier's
// stiffness class or size class.
inline bool ShownAsBarrier(int stiffnessClass, int sizeClass) {
    return stiffnessClass == kBarrierClass || sizeClass == kBarrierClass;
}
inline bool ShownAsBarrier(const CaseVehicle& vehicle) { return ShownAsBarrier(vehicle.StiffnessClass, vehicle.SizeClass); }

// A, B and G of the vehicle being computed: lb/in, lb/in^2 and lb.
struct StiffnessCoefficients {
    Real A = 0;
    Real B = 0;
    Real G = 0;
    friend bool operator==(const StiffnessCoefficients&, const StiffnessCoefficients&) = default;
};

}  // namespace velmar::damage
