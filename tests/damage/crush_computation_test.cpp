/*
 * Checks the path from crush depths to printed results, first step by step and then as a whole.
 * The table lookup gives three coefficients, CrushEnergy sums them over the profile, and
 * CorrectForPdof scales the energy by the angle of the force. ComputeResults joins these steps
 * with the masses to get speed changes and energies, and BuildResultTexts and CaseResultsBlock
 * turn those into text. The later tests pass their coefficients in directly, so a wrong table row
 * shows up only in the lookup test.
 */
#include "damage/crush_computation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "damage/worked_cases.h"

namespace velmar::damage {
namespace {

using namespace test_cases;

struct LookupCase {
    int stiffnessClass;
    const char* cdc;
    int sizeClass;
    StiffnessCoefficients expected;
};

TEST(TableCoefficients, RowsAndTheirReplacements) {
    // The third character of the code picks front, back or side. Some classes borrow a row for one
    // area, and this happens once only: class 8 takes its side from the size class, but size class
    // 7 does not pass the request on to class 6 and ends with zeros.
    const LookupCase cases[] = {
        {3, "12FDEW2", 1, {317, 56, 901}},
        {1, "06BDEW1", 1, {366, 38, 1755}},
        {2, "03LPEW2", 1, {140, 67, 148}},
        {5, "03RPEW2", 1, {177, 47, 331}},
        {7, "03RPEW2", 1, {177, 47, 331}},   // class 7's side is class 6's
        {7, "06BDEW1", 1, {300, 55, 818}},
        {8, "09LPEW2", 2, {140, 67, 148}},   // class 8's side is the size class's
        {8, "03RPEW2", 7, {0, 0, 0}},        // replaced once only: class 7 side has no values
        {8, "03RPEW2", 8, {0, 0, 0}},
        {8, "12FDEW2", 4, {480, 50, 2315}},
        {9, "06BDEW1", 4, {357, 13, 4986}},  // class 9's back is the size class's
        {9, "06BDEW1", 10, {0, 0, 0}},       // size class 10 has no row
        {9, "03RPEW2", 11, {0, 0, 0}},
        {9, "03LPEW2", 9, {0, 0, 0}},
        {9, "12FDEW2", 4, {373, 38, 1849}},
        {10, "12FDEW2", 1, {0, 0, 0}},
        {11, "12FDEW2", 1, {0, 0, 0}},
        {3, "12XDEW2", 1, {0, 0, 0}},        // no such damage area
        {3, "12", 1, {0, 0, 0}},
        {3, "", 1, {0, 0, 0}},
    };
    for (const LookupCase& c : cases) {
        CaseVehicle v;
        v.StiffnessClass = static_cast<std::uint8_t>(c.stiffnessClass);
        v.SizeClass = static_cast<std::uint8_t>(c.sizeClass);
        v.Cdc = c.cdc;
        EXPECT_EQ(TableCoefficients(v), c.expected)
            << "class " << c.stiffnessClass << " cdc " << c.cdc << " size " << c.sizeClass;
    }
}

// The five segments between the six depths, each (width / 5) x (A/2 (a + b) + B/6 (a^2 + ab + b^2) + G),
// summed by hand.
TEST(CrushEnergy, SumsTheFiveSegmentsBetweenTheSixDepths) {
    // 12 is the width of one segment, 60 / 5. The three terms are those of A, B and G, for example
    // 5 x 901 = 4505.
    EXPECT_NEAR(CrushEnergy(FrontVehicle(), {317, 56, 901}), 493544.0, 1e-6);  // 12 x (18069 + 18554.67 + 4505)

    CaseVehicle v = FrontVehicle();
    v.CrushWidth = 50;
    v.Crush = {1, 2, 3, 4, 5, 6};
    // A: 50 x (3 + 5 + 7 + 9 + 11); B: 10/6 x (7 + 19 + 37 + 61 + 91); G: 5 x 50; each segment 10 wide.
    EXPECT_NEAR(CrushEnergy(v, {100, 10, 50}), 10 * (1750 + 2150.0 / 6 + 250), 1e-9);
    // Turned end for end the profile holds the same energy.
    v.Crush = {6, 5, 4, 3, 2, 1};
    EXPECT_NEAR(CrushEnergy(v, {100, 10, 50}), 10 * (1750 + 2150.0 / 6 + 250), 1e-9);
}

TEST(CrushEnergy, NoCrushGivesWidthTimesGAndNoCoefficientsGiveNothing) {
    CaseVehicle v = FrontVehicle();
    v.Crush = {};
    // With no crush the A and B terms vanish, but G counts over the full width: five segments of
    // 12 x 901 make 54060.
    EXPECT_DOUBLE_EQ(CrushEnergy(v, {317, 56, 901}), 60.0 * 901);
    EXPECT_EQ(CrushEnergy(FrontVehicle(), {0, 0, 0}), 0.0);

    // A last depth alone still counts: all six are always used.
    v.Crush = {0, 0, 0, 0, 0, 6};
    // Only the last segment, from 0 to 6, contributes: A gives 10 / 2 x 6 = 30 and B gives 6 / 6 x
    // 36 = 36, so the energy is 12 x 66 = 792.
    EXPECT_DOUBLE_EQ(CrushEnergy(v, {10, 6, 0}), (60.0 / 5) * (5 * 6 + 36));
}

struct CorrectionCase {
    const char* cdc;
    Real pdof;
    Real factor;
};

TEST(CorrectForPdof, FactorsAtAndAroundTheLimits) {
    // The expected factors come from AngleFactor itself; its own values are pinned down in the
    // next test.
    const Real k45 = AngleFactor(45), k30 = AngleFactor(30);
    // Within 45 degrees of the struck face the factor is AngleFactor, limit included; beyond it
    // the factor is a flat 2. Sides measure from 90, so 60 on the left gives AngleFactor(30). The
    // back uses the angle as it stands, so 135 gives 2.0292, more than the flat 2. The angle is
    // not rounded first: 45.5 is already outside.
    const CorrectionCase cases[] = {
        {"12FDEW2", 0, 1},        {"12FDEW2", -20, AngleFactor(20)},
        {"12FDEW2", 45, k45},     {"12FDEW2", -45, k45},
        {"12FDEW2", 46, 2},       {"12FDEW2", 45.5, 2},
        {"06BDEW1", 180, AngleFactor(180)}, {"06BDEW1", -135, AngleFactor(135)},
        {"06BDEW1", 135, AngleFactor(135)}, {"06BDEW1", 120, 2},
        {"03RPEW2", 90, 1},       {"03RPEW2", 45, k45},
        {"03RPEW2", 135, k45},    {"03RPEW2", 136, 2},
        {"03RPEW2", -90, 2},      {"03RPEW2", 30, 2},      // right side tests the signed angle
        {"09LPEW2", -90, 1},      {"09LPEW2", 90, 1},      // left side its size
        {"09LPEW2", 60, k30},     {"09LPEW2", -135, k45},
        {"09LPEW2", 30, 2},       {"09LPEW2", -150, 2},
        {"12XDEW2", 90, 1},       {"12", 90, 1},           // no damage area: not corrected
        {"", 0, 1},               {"12fDEW2", 90, 1},
    };
    for (const CorrectionCase& c : cases) {
        EXPECT_NEAR(CorrectForPdof(c.cdc, c.pdof, 1000.0), 1000.0 * c.factor, 1e-9)
            << c.cdc << " at " << c.pdof;
    }
}

TEST(AngleFactor, ShortOfARightAngleBecauseOfTheDegreeConstant) {
    // The values fit 1 + tan^2 with 0.0174 radians per degree: 45 becomes 0.783, whose tangent is
    // about 0.9952, and that squared plus 1 is 1.9905.
    EXPECT_NEAR(AngleFactor(45), 1.9905, 5e-5);  // with pi/180 it would be exactly 2
    EXPECT_LT(AngleFactor(45), 2.0);
    EXPECT_NEAR(AngleFactor(180), 1.0001, 5e-5);
    EXPECT_GT(AngleFactor(180), 1.0);
    EXPECT_NEAR(AngleFactor(135), 2.0292, 5e-5);
    EXPECT_NEAR(AngleFactor(20), 1.13, 5e-3);
}

TEST(ComputeResults, TwoVehicleWorkedExample) {
    // Vehicle 1's energy can be followed by hand: the 493544 from the segment test, divided by 12,
    // is 41128.7, and AngleFactor(20), about 1.1316, brings it to 46541.
    const CaseResults r = ComputeResults(TwoVehicleCase(), {{{317, 56, 901}, {173, 57, 263}}});
    EXPECT_FALSE(r.vehicle2Barrier);
    EXPECT_EQ(r.uncorrected, (std::array<bool, 2>{false, false}));
    // Four texts per vehicle, vehicle 1 first: total, longitudinal and lateral speed change, then
    // energy.
    const std::array<std::string, 8> t = BuildResultTexts(r);
    EXPECT_EQ(t[0], "18.6 (mph) 29.9 km/h");
    EXPECT_EQ(t[1], "-17.5 (mph) -28.1 km/h");
    EXPECT_EQ(t[2], "6.3 (mph) 10.2 km/h");
    EXPECT_EQ(t[3], "46541.1 FT/LB 63063.2 NT-M");
    EXPECT_EQ(t[4], "15.9 (mph) 25.6 km/h");
    EXPECT_EQ(t[5], "-0.1 (mph) -0.1 km/h");
    EXPECT_EQ(t[6], "-15.9 (mph) -25.6 km/h");
    EXPECT_EQ(t[7], "17689.2 FT/LB 23968.9 NT-M");
}

TEST(ComputeResults, BarrierUsesTheBarrierMassAndShowsNothingForIt) {
    // Coefficients for vehicle 2 are ignored: a fixed barrier absorbs no energy.
    const CaseResults r = ComputeResults(BarrierCase(), {{{317, 56, 901}, {2000, 2000, 2000}}});
    EXPECT_TRUE(r.vehicle2Barrier);
    const std::array<std::string, 8> t = BuildResultTexts(r);
    EXPECT_EQ(t[0], "20.2 (mph) 32.5 km/h");
    EXPECT_EQ(t[1], "-20.2 (mph) -32.5 km/h");
    EXPECT_EQ(t[2], "0.0 (mph) 0.0 km/h");
    // -0.0 compares equal to 0.0, so only the sign bit shows whether a minus sign could get into
    // the text.
    EXPECT_FALSE(std::signbit(r.vehicle[0].lateralMph));
    for (int i = 4; i < 7; ++i) EXPECT_EQ(t[i], "0.0 (mph) 0.0 km/h");
    EXPECT_EQ(t[7], "0.0 FT/LB 0.0 NT-M");
}

TEST(ComputeResults, SizeClassBarrierCountsInVehicleOnesDeltaVThenShowsZeros) {
    DamageCase c = TwoVehicleCase();
    // Only the size class says barrier here. Vehicle 1 keeps the 18.6 of the ordinary two-vehicle
    // case, so the mass and energy of vehicle 2 still count; its own results are set to zero
    // afterwards.
    c.Vehicle[1].SizeClass = kBarrierClass;
    const CaseResults r = ComputeResults(c, {{{317, 56, 901}, {173, 57, 263}}});
    EXPECT_TRUE(r.vehicle2Barrier);
    EXPECT_EQ(BuildResultTexts(r)[0], "18.6 (mph) 29.9 km/h");
    EXPECT_EQ(r.vehicle[1].totalMph, 0.0);
    EXPECT_EQ(r.vehicle[1].energyFtLb, 0.0);
}

TEST(ComputeResults, NoEnergyGivesZerosWithoutMinusSigns) {
    // Zero coefficients mean zero energy for both vehicles, so a direction's negative sign has
    // only zeros to act on.
    const CaseResults r = ComputeResults(TwoVehicleCase(), {{{0, 0, 0}, {0, 0, 0}}});
    for (const VehicleResults& v : r.vehicle) {
        for (Real x : {v.totalMph, v.longitudinalMph, v.lateralMph, v.energyFtLb, v.longitudinalKmh, v.lateralKmh}) {
            EXPECT_EQ(x, 0.0);
            EXPECT_FALSE(std::signbit(x));
        }
    }
}

TEST(ComputeResults, UnknownDamageAreaLeavesTheEnergyUncorrectedAndSaysSo) {
    DamageCase c = TwoVehicleCase();
    // A blank in the place of the area letter: the code has its full length but names no area.
    c.Vehicle[1].Cdc = "03 PEW2";
    const CaseResults r = ComputeResults(c, {{{317, 56, 901}, {173, 57, 263}}});
    EXPECT_EQ(r.uncorrected, (std::array<bool, 2>{false, true}));
    CaseVehicle v2 = c.Vehicle[1];
    // The plain crush energy, only divided by 12 and with no angle factor, although the force
    // direction is still set.
    EXPECT_NEAR(r.vehicle[1].energyFtLb, CrushEnergy(v2, {173, 57, 263}) / 12, 1e-9);

    // A fixed barrier's CDC is not looked at.
    DamageCase b = BarrierCase();
    b.Vehicle[1].Cdc = "";
    // An empty code would mark an ordinary vehicle as uncorrected; for the barrier the flag must
    // stay false.
    EXPECT_EQ(ComputeResults(b, {}).uncorrected, (std::array<bool, 2>{false, false}));
}

TEST(CaseResultsBlock, EighteenLinesExactlyAsBuilt) {
    const std::array<std::string, 8> t =
        BuildResultTexts(ComputeResults(TwoVehicleCase(), {{{317, 56, 901}, {173, 57, 263}}}));
    // The same constant is what the record file tests expect on disk, so a change of layout or
    // line ends has to be made there too.
    EXPECT_EQ(CaseResultsBlock(t), kTwoVehicleBlock);
}

}  // namespace
}  // namespace velmar::damage
