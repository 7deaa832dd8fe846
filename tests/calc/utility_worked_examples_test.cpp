// Every worked example of the utility, momentum, crush-speed, pole and stiffness screens, run
// through the screens' own definitions.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "calc/damage_speed_defs.h"
#include "calc/framework.h"
#include "calc/momentum_defs.h"
#include "calc/stiffness_def.h"
#include "calc/utility_defs.h"

namespace velmar::calc {
namespace {

// The two texts a table row is compared on, so rounding and sign are part of the check. Within
// this unnamed namespace the plain name Outcome means this struct; the framework's own type has to
// be written calc::Outcome, as Stiffness does.
struct Outcome {
    std::string substitution;
    std::string result;  // "(none)" where the formula has no value
};

// Stands in for a missing value, so that a formula without one is compared like any other text. It
// has to stay different from whatever a definition can print.
const std::string kNone = "(none)";

// Calls the definition's own functions with the values in the order of its fields. The
// substitution is built whether or not there is a value. For {100, 5} the radius is 100 squared /
// (8 x 5) + 5 / 2 = 250 + 2.5, shown as "252.50".
Outcome Plain(const ScreenDef& def, const Values& values) {
    return {def.substitution(values), ResultTextOf(def.compute(values)).value_or(kNone)};
}

// The momentum screens record "***" as their substitution and both speeds in one text.
Outcome Momentum(const MomentumDef& def, const Values& values) {
    // The order of the two speeds matters: index 0 goes into resultText first, and a swap would
    // print each speed under the other axis.
    const auto speeds = def.compute(values);
    const auto upper = ResultTextOf(speeds[0]), lower = ResultTextOf(speeds[1]);
    // One missing speed is enough to give no result. The test has to stand before the return
    // below, which dereferences both texts.
    if (!upper || !lower) return {"***", kNone};
    return {"***", def.resultText(*upper, *lower)};
}

Outcome Stiffness(const Values& values) {
    // Evaluate reports a missing value through hasValue, not through an empty optional, so the
    // result text counts only when that flag is set.
    const calc::Outcome o = Evaluate(StiffnessCalculation(), values);
    return {o.substitution, o.hasValue ? o.result : kNone};
}

// run is a function and not a finished Outcome, so the definitions are called inside the test,
// under the row's trace, and not while the static table is being built.
struct Example {
    const char* name;
    std::function<Outcome()> run;
    std::string substitution;
    std::string result;
};

// The squared sign as its CP437 byte. It must stay above kExamples, whose initializers read it:
// objects like these are constructed in the order of their definitions in the source file.
const std::string sq = "\xFD";

// The substitution texts carry no brackets, so they don't show the order of the arithmetic: the
// acceleration factor is (10 - 40) / (32.2 x 2) = -0.466, shown as "-0.47". The stiffness row can
// be checked within itself, as g = a squared / (2 x b): 333.72 squared / 222.48 = 500.58.
const Example kExamples[] = {
    {"radius", [] { return Plain(RadiusOfCurvatureDef(), {100, 5}); }, "100.00" + sq + " /8 x 5.00 + 5.00/ 2", "252.50"},
    {"fps to mph", [] { return Plain(FpsToMphDef(), {88}); }, "88.00/1.466", "60.03"},
    {"mph to fps", [] { return Plain(MphToFpsDef(), {60}); }, "60.00* 1.466", "87.96"},
    {"drag factor", [] { return Plain(DragFactorDef(), {1500, 3000}); }, "1500.00 / 3000.00", "0.50"},
    {"ad speed distance", [] { return Plain(AdFactorSpeedDistanceDef(), {30, 50}); }, "30.00" + sq + " / 30 x 50.00", "0.60"},
    {"ad velocity time", [] { return Plain(AdFactorVelocityTimeDef(), {44, 2}); }, "44.00 / 32.2 x 2.00", "0.68"},
    {"ad distance time", [] { return Plain(AdFactorDistanceTimeDef(), {100, 2}); }, "100.00 / 16.1 x 2.00" + sq, "1.55"},
    {"acceleration factor", [] { return Plain(AccelerationFactorDef(), {10, 40, 2}); }, "10.00 - 40.00 / 32.2 x 2.00", "-0.47"},
    {"deceleration factor", [] { return Plain(DecelerationFactorDef(), {10, 40, 2}); }, "40.00 - 10.00 / 32.2 x 2.00", "0.47"},
    // Nearly equal velocities: a small negative factor keeps its sign; equal ones give an exact 0.
    {"acceleration factor, slight gain", [] { return Plain(AccelerationFactorDef(), {10, 10.1, 2}); }, "10.00 - 10.10 / 32.2 x 2.00", "-0.00"},
    {"acceleration factor, no change", [] { return Plain(AccelerationFactorDef(), {10, 10, 2}); }, "10.00 - 10.00 / 32.2 x 2.00", "0.00"},
    {"ad rate", [] { return Plain(AdRateDef(), {0.7}); }, "0.70* 32.2", "22.54"},

    // 0.0174 per degree: the 0 axis gives 33.28, where pi/180 would give 33.23.
    {"momentum 90", [] { return Momentum(MomentumRightAngleDef(), {30, 3000, 45, 20, 4000, 30}); }, "***",
     "0  axis - 33.28 MPH,   90 axis - 34.46 MPH"},
    {"momentum 90 at rest", [] { return Momentum(MomentumRightAngleDef(), {0, 3000, 45, 0, 4000, 30}); }, "***",
     "0  axis - 0.00 MPH,   90 axis - 0.00 MPH"},
    {"momentum oblique", [] { return Momentum(MomentumObliqueDef(), {25, 3000, 20, 15, 3500, 60, 40}); }, "***",
     "   0  axis - 25.45 MPH,   other axis - 19.58 MPH"},
    {"momentum oblique at rest", [] { return Momentum(MomentumObliqueDef(), {0, 3000, 20, 0, 3500, 60, 40}); }, "***",
     "   0  axis - 0.00 MPH,   other axis - 0.00 MPH"},

    {"full size", [] { return Plain(FullSizeDef(), {12}); }, "1.0 + (1.28 x 12.00)", "16.36"},
    {"compact", [] { return Plain(CompactIntermediateDef(), {12}); }, "-0.3 + (1.8 x 12.00)", "21.30"},
    {"front engine", [] { return Plain(FrontEngineForeignDef(), {12}); }, "3.5 + (1.39 x 12.00)", "20.18"},
    {"front wheel drive", [] { return Plain(FrontWheelDriveForeignDef(), {12}); }, "6.7 + (1.36 x 12.00)", "23.02"},
    {"rear engine", [] { return Plain(RearEngineForeignDef(), {12}); }, "-3.6 + (1.72 x 12.00)", "17.04"},
    {"rear impact", [] { return Plain(RearImpactDef(), {12}); }, "12.00 x 1.04", "12.48"},
    {"compact no crush", [] { return Plain(CompactIntermediateDef(), {0}); }, "-0.3 + (1.8 x 0.00)", "-0.30"},
    {"rear engine no crush", [] { return Plain(RearEngineForeignDef(), {0}); }, "-3.6 + (1.72 x 0.00)", "-3.60"},
    {"pole", [] { return Plain(ImpactWithPoleDef(), {20}); }, "20.00 x 1.02", "20.40"},

    {"stiffness", [] { return Stiffness({5, 30, 15, 3000, 60}); }, "", "a = 333.72, b = 111.24, g = 500.58"},
};

TEST(WorkedExamples, EveryScreenGivesItsExample) {
    // The checks in the loop are expectations, not assertions, so a wrong row is reported by name
    // and the rows after it still run.
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        const Outcome got = e.run();
        EXPECT_EQ(got.substitution, e.substitution);
        EXPECT_EQ(got.result, e.result);
    }
}

// Inputs that the ranges let through (most of them the presets) but that leave no value.
TEST(WorkedExamples, FormulasWithoutAValue) {
    // A zero input alone does not mean a missing value: a crush depth of 0, or vehicles at rest
    // with their weights given, have results in kExamples. Here the drag row, for one, divides
    // 1500 by 0.
    const struct {
        const char* name;
        std::function<Outcome()> run;
    } cases[] = {
        {"radius, no ordinate", [] { return Plain(RadiusOfCurvatureDef(), {100, 0}); }},
        {"radius, presets", [] { return Plain(RadiusOfCurvatureDef(), {0, 0}); }},
        {"drag, no weight", [] { return Plain(DragFactorDef(), {1500, 0}); }},
        {"ad speed, no distance", [] { return Plain(AdFactorSpeedDistanceDef(), {30, 0}); }},
        {"ad velocity, no time", [] { return Plain(AdFactorVelocityTimeDef(), {44, 0}); }},
        {"ad distance, no time", [] { return Plain(AdFactorDistanceTimeDef(), {100, 0}); }},
        {"acceleration, no time", [] { return Plain(AccelerationFactorDef(), {10, 40, 0}); }},
        {"deceleration, no time", [] { return Plain(DecelerationFactorDef(), {10, 40, 0}); }},
        {"momentum 90, presets", [] { return Momentum(MomentumRightAngleDef(), {0, 0, 0, 0, 0, 0}); }},
        {"momentum oblique, presets", [] { return Momentum(MomentumObliqueDef(), {0, 0, 0, 0, 0, 0, 0}); }},
        {"stiffness, presets", [] { return Stiffness({5, 0, 0, 0, 0}); }},
        {"stiffness, no crush", [] { return Stiffness({5, 30, 0, 3000, 60}); }},
        {"stiffness, equal speeds", [] { return Stiffness({5, 5, 15, 3000, 60}); }},
        {"stiffness, no width", [] { return Stiffness({5, 30, 15, 3000, 0}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the result is compared, because Plain fills in a substitution even where the
        // formula has no value.
        EXPECT_EQ(c.run().result, kNone);
    }
}

}  // namespace
}  // namespace velmar::calc
