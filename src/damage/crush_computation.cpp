/*
 * Turns crush measurements into delta-V and absorbed energy, and those into the texts of the case
 * record. Each vehicle's crush profile and stiffness coefficients give an energy, which is
 * corrected for the direction of force; the energies and masses together then give the delta-Vs.
 * The work is done in inches, pounds and seconds, and the figures are converted to miles per hour,
 * foot-pounds and metric units only at the end. The overloads taking a case or a case vehicle
 * reduce it to CrushVehicle and pass it on. No state is kept between calls.
 */
#include "damage/crush_computation.h"

#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "core/record_block.h"

namespace velmar::damage {
namespace {

constexpr Real kGravityInches = 386.4;       // in/s^2: mass = weight / 386.4
constexpr Real kBarrierMass = 2587.991718;   // a barrier of a million pounds
constexpr Real kInchesPerFoot = 12;
constexpr Real kFpsPerMph = 1.467;
constexpr Real kKmhPerMph = 1.609;
constexpr Real kNmPerFtLb = 1.355;
// Equal to AngleFactor at 45 degrees, where the tangent is 1, so the correction does not jump at a
// limit that lies 45 degrees from the damaged face.
constexpr Real kOutsideFactor = 2;           // the correction outside the angle limits

using Coefficients = StiffnessCoefficients;

// One row of the coefficient table. An area without values (nullopt) is either replaced by
// another class's row (see CoefficientClass) or gives 0, 0, 0.
struct CoefficientRow {
    int stiffnessClass;
    std::optional<Coefficients> front, back, side;
};

// clang-format off
constexpr std::array<CoefficientRow, 9> kCoefficientTable{{
    {.stiffnessClass = 1, .front = Coefficients{.A = 302, .B = 47,  .G = 967},
                          .back  = Coefficients{.A = 366, .B = 38,  .G = 1755},
                          .side  = Coefficients{.A = 77,  .B = 37,  .G = 81}},
    {.stiffnessClass = 2, .front = Coefficients{.A = 259, .B = 43,  .G = 778},
                          .back  = Coefficients{.A = 391, .B = 41,  .G = 1874},
                          .side  = Coefficients{.A = 140, .B = 67,  .G = 148}},
    {.stiffnessClass = 3, .front = Coefficients{.A = 317, .B = 56,  .G = 901},
                          .back  = Coefficients{.A = 401, .B = 44,  .G = 1931},
                          .side  = Coefficients{.A = 173, .B = 57,  .G = 263}},
    {.stiffnessClass = 4, .front = Coefficients{.A = 356, .B = 34,  .G = 1874},
                          .back  = Coefficients{.A = 357, .B = 13,  .G = 4986},
                          .side  = Coefficients{.A = 143, .B = 50,  .G = 203}},
    {.stiffnessClass = 5, .front = Coefficients{.A = 325, .B = 37,  .G = 1429},
                          .back  = Coefficients{.A = 297, .B = 70,  .G = 628},
                          .side  = Coefficients{.A = 177, .B = 47,  .G = 331}},
    {.stiffnessClass = 6, .front = Coefficients{.A = 325, .B = 37,  .G = 1429},
                          .back  = Coefficients{.A = 297, .B = 70,  .G = 628},
                          .side  = Coefficients{.A = 177, .B = 47,  .G = 331}},
    {.stiffnessClass = 7, .front = Coefficients{.A = 383, .B = 126, .G = 580},
                          .back  = Coefficients{.A = 300, .B = 55,  .G = 818},
                          .side  = std::nullopt},   // class 6's side row
    {.stiffnessClass = 8, .front = Coefficients{.A = 480, .B = 50,  .G = 2315},
                          .back  = Coefficients{.A = 346, .B = 25,  .G = 2373},
                          .side  = std::nullopt},   // the size class's side row
    {.stiffnessClass = 9, .front = Coefficients{.A = 373, .B = 38,  .G = 1849},
                          .back  = std::nullopt,    // the size class's rows
                          .side  = std::nullopt},
}};
// clang-format on

bool IsSide(char area) { return area == 'R' || area == 'L'; }

// The class whose row is read: replaced once, never twice.
int CoefficientClass(int stiffnessClass, char area, int sizeClass) {
    // The class returned is not looked at again. Class 8 with side damage and size class 3 reads
    // row 3; with size class 9 it reads row 9, which has no side values, and the coefficients are
    // 0, 0, 0.
    if (stiffnessClass == 7 && IsSide(area)) return 6;
    if (stiffnessClass == 8 && IsSide(area)) return sizeClass;
    if (stiffnessClass == 9 && (IsSide(area) || area == 'B')) return sizeClass;
    return stiffnessClass;
}

// -0 becomes 0, so that no component is written with a minus sign for nothing.
Real WithoutNegativeZero(Real value) { return value == 0 ? 0 : value; }

// Delta-V in mph from in/s.
Real Mph(Real inchesPerSecond) { return inchesPerSecond / kInchesPerFoot / kFpsPerMph; }

// Splits the total along the vehicle's axes. The components point against the force, hence the
// minus signs: 352.08 in/s is 20 mph, and at a PDOF of 30 degrees that gives -17.3 longitudinal
// and -10.0 lateral. At a PDOF of 0 the lateral product would be -0, which is made 0. The metric
// figures come from the unrounded mph and foot-pound values.
VehicleResults Figures(Real energyInLb, Real deltaVInchesPerSecond, Real pdof) {
    VehicleResults figures;
    figures.totalMph = Mph(deltaVInchesPerSecond);
    figures.longitudinalMph = WithoutNegativeZero(-std::cos(RadiansPerDegree * pdof) * figures.totalMph);
    figures.lateralMph = WithoutNegativeZero(-std::sin(RadiansPerDegree * pdof) * figures.totalMph);
    figures.energyFtLb = energyInLb / kInchesPerFoot;
    figures.totalKmh = figures.totalMph * kKmhPerMph;
    figures.longitudinalKmh = WithoutNegativeZero(figures.longitudinalMph * kKmhPerMph);
    figures.lateralKmh = WithoutNegativeZero(figures.lateralMph * kKmhPerMph);
    figures.energyNm = figures.energyFtLb * kNmPerFtLb;
    return figures;
}

// Both numbers get one decimal, and the units carry their own blanks.
std::string PairText(Real first, const char* between, Real second, const char* after) {
    return core::NumberText(first, 1) + between + core::NumberText(second, 1) + after;
}

}  // namespace

// The values stand in the order of CrushVehicle's members, so reordering that struct means
// reordering this list. The weight is cast because braces refuse an implicit conversion from
// integer to floating point. The damage offset is left out, as nothing in the computation reads
// it.
CrushVehicle CrushVehicleOf(const CaseVehicle& vehicle) {
    return {vehicle.SizeClass,      static_cast<Real>(vehicle.Weight), DamageArea(vehicle.Cdc), vehicle.Pdof,
            vehicle.StiffnessClass, vehicle.CrushWidth,                vehicle.Crush};
}

StiffnessCoefficients TableCoefficients(const CaseVehicle& vehicle) { return TableCoefficients(CrushVehicleOf(vehicle)); }

// A class without a row, such as the barrier's 11, gives zeros just as an unknown damage area
// does, so a caller cannot tell a missing entry from coefficients of 0.
StiffnessCoefficients TableCoefficients(const CrushVehicle& vehicle) {
    const char area = vehicle.Area;
    const int rowClass = CoefficientClass(vehicle.StiffnessClass, area, vehicle.SizeClass);
    for (const CoefficientRow& row : kCoefficientTable) {
        if (row.stiffnessClass != rowClass) continue;
        // Stays null for an area other than F, B, R or L; a known area may still point at an empty
        // optional. Both are tested before the double dereference.
        const std::optional<Coefficients>* values = nullptr;
        if (area == 'F') values = &row.front;
        else if (area == 'B') values = &row.back;
        else if (IsSide(area)) values = &row.side;
        return values != nullptr && values->has_value() ? **values : Coefficients{};
    }
    return {};
}

Real CrushEnergy(const CaseVehicle& vehicle, const StiffnessCoefficients& coefficients) {
    return CrushEnergy(CrushVehicleOf(vehicle), coefficients);
}

// The six depths bound five strips of equal width, with the depth taken as linear across each.
// Integrating force over depth and width gives, per strip, A/2 times the sum of its two depths,
// B/6 times their squares and product, and G. Inner depths belong to two strips and so count
// twice.
Real CrushEnergy(const CrushVehicle& vehicle, const StiffnessCoefficients& coefficients) {
    const std::array<Real, 6>& c = vehicle.Crush;  // C1..C6
    const Real linear = c[0] + 2 * c[1] + 2 * c[2] + 2 * c[3] + 2 * c[4] + c[5];
    const Real squares = c[0] * c[0] + 2 * c[1] * c[1] + 2 * c[2] * c[2] + 2 * c[3] * c[3] + 2 * c[4] * c[4] +
                         c[5] * c[5] + c[0] * c[1] + c[1] * c[2] + c[2] * c[3] + c[3] * c[4] + c[4] * c[5];
    // With A 300, B 50, G 900, a width of 60 and all depths 10, linear is 100 and squares 1500, so
    // the energy is 12 * (15000 + 12500 + 4500) = 384000 inch-pounds. With no crush at all the G
    // term remains, here 54000.
    return (vehicle.CrushWidth / 5) *
           ((coefficients.A / 2) * linear + (coefficients.B / 6) * squares + 5 * coefficients.G);
}

// Gives 1 at 0 degrees, 4/3 at 30 and 2 at 45, and grows without bound towards 90. CorrectForPdof
// therefore calls it only within 45 degrees of the damaged face.
Real AngleFactor(Real degrees) {
    const Real radians = RadiansPerDegree * degrees;
    const Real tangent = std::sin(radians) / std::cos(radians);
    return 1 + tangent * tangent;
}

Real CorrectForPdof(const std::string& cdc, Real pdof, Real energy) {
    return CorrectForPdof(DamageArea(cdc), pdof, energy);
}

// The factor depends on how far the force is from square to the damaged face. For the back the
// angle goes in as it is, because the squared tangent of 150 degrees equals that of 30. For the
// sides it is measured from 90: right-side damage at 60 degrees is 30 off and gets 4/3.
Real CorrectForPdof(char area, Real pdof, Real energy) {
    const Real angle = std::fabs(pdof);
    const Real fromSide = std::fabs(angle - 90);
    switch (area) {
        case 'F': return angle <= 45 ? energy * AngleFactor(angle) : kOutsideFactor * energy;
        case 'B': return angle >= 135 ? energy * AngleFactor(angle) : kOutsideFactor * energy;
        // Right-side damage tests the signed direction, left-side damage its size.
        case 'R': return pdof >= 45 && pdof <= 135 ? energy * AngleFactor(fromSide) : kOutsideFactor * energy;
        case 'L': return angle >= 45 && angle <= 135 ? energy * AngleFactor(fromSide) : kOutsideFactor * energy;
        default: return energy;
    }
}

// Looks at the stiffness class alone, and only for vehicle 2. A vehicle 2 with just the barrier's
// size class is computed as an ordinary vehicle.
bool IsFixedBarrier(const DamageCase& damageCase) { return damageCase.Vehicle[1].StiffnessClass == kBarrierClass; }

namespace {
bool IsFixedBarrier(const std::array<CrushVehicle, 2>& vehicles) { return vehicles[1].StiffnessClass == kBarrierClass; }
}  // namespace

CaseResults ComputeResults(const DamageCase& damageCase, const std::array<StiffnessCoefficients, 2>& coefficients) {
    return ComputeResults({CrushVehicleOf(damageCase.Vehicle[0]), CrushVehicleOf(damageCase.Vehicle[1])}, coefficients);
}

CaseResults ComputeResults(const std::array<CrushVehicle, 2>& vehicles,
                           const std::array<StiffnessCoefficients, 2>& coefficients) {
    CaseResults results;
    const bool barrier = IsFixedBarrier(vehicles);
    std::array<Real, 2> energy{};
    for (std::size_t i = 0; i < 2; ++i) {
        // The barrier's energy stays 0 and its uncorrected flag false, so UncorrectedNote does not
        // name it.
        if (i == 1 && barrier) break;
        const CrushVehicle& vehicle = vehicles[i];
        energy[i] = CorrectForPdof(vehicle.Area, vehicle.Pdof, CrushEnergy(vehicle, coefficients[i]));
        results.uncorrected[i] = !KnownDamageArea(vehicle.Area);
    }

    const Real mass1 = vehicles[0].Weight / kGravityInches;
    const Real mass2 = vehicles[1].Weight / kGravityInches;
    const Real both = energy[0] + energy[1];
    if (barrier) {
        // The mass ratio is close to 0 against the barrier: a vehicle of 3864 pounds has mass 10,
        // and 384000 inch-pounds give about 276.6 in/s, or 15.7 mph.
        const Real deltaV1 = std::sqrt(2 * energy[0] / (mass1 * (mass1 / kBarrierMass + 1)));
        results.vehicle[0] = Figures(energy[0], deltaV1, vehicles[0].Pdof);
    } else {
        // Both vehicles share the summed energy, in proportions that keep momentum equal. Masses
        // 10 and 5 with 54000 inch-pounds in all give 60 and 120 in/s, and 10 * 60 equals 5 * 120.
        // The energy each vehicle reports is still its own.
        const Real deltaV1 = std::sqrt(2 * both / (mass1 * (mass1 / mass2 + 1)));
        const Real deltaV2 = std::sqrt(2 * both / (mass2 * (mass2 / mass1 + 1)));
        results.vehicle[0] = Figures(energy[0], deltaV1, vehicles[0].Pdof);
        results.vehicle[1] = Figures(energy[1], deltaV2, vehicles[1].Pdof);
    }

    // A vehicle 2 of the barrier's size class still counted in vehicle 1's delta-V above.
    results.vehicle2Barrier = ShownAsBarrier(vehicles[1].StiffnessClass, vehicles[1].SizeClass);
    // Must follow the computation, since clearing earlier would lose nothing but be overwritten by
    // the figures above.
    if (results.vehicle2Barrier) results.vehicle[1] = VehicleResults{};
    return results;
}

std::string UncorrectedNote(const CaseResults& results) {
    const bool v1 = results.uncorrected[0], v2 = results.uncorrected[1];
    if (!v1 && !v2) return "";
    if (v1 && v2) return "Vehicle 1 and 2 CDCs: no damage area F, B, R or L - energies not corrected";
    return std::string("Vehicle ") + (v1 ? "1" : "2") + " CDC: no damage area F, B, R or L - energy not corrected";
}

// Vehicle 1 fills places 0 to 3 and vehicle 2 places 4 to 7; CaseResultsBlock relies on this
// order.
std::array<std::string, 8> BuildResultTexts(const CaseResults& results) {
    std::array<std::string, 8> texts;
    for (std::size_t i = 0; i < 2; ++i) {
        const VehicleResults& figures = results.vehicle[i];
        texts[4 * i + 0] = PairText(figures.totalMph, " (mph) ", figures.totalKmh, " km/h");
        texts[4 * i + 1] = PairText(figures.longitudinalMph, " (mph) ", figures.longitudinalKmh, " km/h");
        texts[4 * i + 2] = PairText(figures.lateralMph, " (mph) ", figures.lateralKmh, " km/h");
        texts[4 * i + 3] = PairText(figures.energyFtLb, " FT/LB ", figures.energyNm, " NT-M");
    }
    return texts;
}

// Three heading lines, seven for each vehicle and the closing rule make the 18 lines.
std::string CaseResultsBlock(const std::array<std::string, 8>& texts) {
    std::string block;
    core::AddRecordLine(block, "Dravik Results");
    core::AddRecordLine(block, std::string(14, '='));
    core::AddRecordLine(block, std::string(28, ' ') + "MPH");
    for (std::size_t i = 0; i < 2; ++i) {
        core::AddRecordLine(block, i == 0 ? "     Vehicle 1  " : "     Vehicle 2  ");
        core::AddRecordLine(block, "     ---------  ");
        core::AddRecordLine(block, "     Total Delta V:        " + texts[4 * i + 0]);
        core::AddRecordLine(block, "     Longitudinal Delta V: " + texts[4 * i + 1]);
        core::AddRecordLine(block, "     Lateral Delta V:      " + texts[4 * i + 2]);
        core::AddRecordLine(block, "     Energy Absorbed:      " + texts[4 * i + 3]);
        core::AddRecordLine(block, " ");
    }
    core::AddRecordLine(block, core::RecordRule(48));
    return block;
}

}  // namespace velmar::damage
