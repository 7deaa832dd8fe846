// The plain screens of the utilities submenu: radius of curvature, speed conversions, drag and
// acceleration/deceleration factors, and the rate from a factor.
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/utility_defs.h"
#include "ui/cp437.h"

namespace velmar::calc {
namespace {

// A string of one character, so that it can be joined to literals with +. It is set up at program
// start, while the definitions below are built on their first call. Calling one of them from
// another file's static initialiser would lose that order and could read this string before it
// exists.
const std::string kSquared(1, ui::glyph::kSuperscriptTwo);

// The fields of "Acceleration Factor" and "Determine Deceleration Factor", built when one of
// them is first opened.
const std::vector<FieldDef>& InitialFinalTimeFields() {
    // The order is part of the contract with AccelerationFactorDef and DecelerationFactorDef:
    // their lambdas read v[0] as Vi, v[1] as Vf and v[2] as T. A change to a label, range or
    // position here shows on both screens. T may be 0, which is why both divide through Divide.
    static const std::vector<FieldDef> fields{
    {.symbol = "Vi", .label = {"Initial Velocity: ", 10, 3}, .input = {44, 3}, .range = {0, 100},
     .help = "Use feet-per-second", .unit = "ft/s"},
    {.symbol = "Vf", .label = {"Final Velocity: ", 10, 5}, .input = {44, 5}, .range = {0, 150},
     .help = "Use feet-per-second", .unit = "ft/s"},
    {.symbol = "T", .label = {"Time:", 10, 7}, .input = {44, 7}, .range = {0, 1000}, .help = "Use seconds",
     .unit = "s"},
    };
    return fields;
}

}  // namespace

const ScreenDef& RadiusOfCurvatureDef() {
    // The texts join kSquared at run time, so the definition is built on the first call and then
    // kept; later calls return the same object.
    static const ScreenDef def{
        .title = "Radius of Curvature",
        .fields = {
            {.symbol = "C", .label = {"Length of cord C [xxxx.x]: ", 10, 3}, .input = {46, 3}, .range = {0, 10000},
             .help = "Use feet and tenths", .unit = "ft"},
            {.symbol = "M", .label = {"Length of middle ordinate M [xx.x]: ", 10, 5}, .input = {46, 5},
             .range = {0, 200}, .help = "Use feet and tenths", .unit = "ft"},
        },
        .formula1 = "C" + kSquared + "/8M + M/2",
        .compute = [](Inputs v) -> std::optional<Real> {
            // A chord of 50 ft with a middle ordinate of 2 ft: 2500 / 16 = 156.25, plus 2 / 2 = 1,
            // gives a radius of 157.25 ft.
            const std::optional<Real> first = Divide(v[0] * v[0], 8 * v[1]);
            // M may be entered as 0, and then the first term has no value. The check must come
            // before the sum, which reads the term through the optional.
            if (!first) return std::nullopt;
            return *first + (v[1] / 2);
        },
        .substitution = [](const Values& v) {
            // M stands twice in the formula, so v[1] is written twice.
            return Two(v[0]) + kSquared + " /8 x " + Two(v[1]) + " + " + Two(v[1]) + "/ 2";
        },
        .unit = "ft",
    };
    return def;
}

const ScreenDef& FpsToMphDef() {
    // The divisor is a constant other than zero, so a plain division will do: 88 ft/s is 88 /
    // 1.466 = 60.03 MPH.
    static const ScreenDef def{
        .title = "Feet-per-Second to Miles-Per=Hour",
        .fields = {{.symbol = "fps", .label = {"Velocity in feet-per-second: ", 10, 3}, .input = {44, 3},
                    .range = {0, 1000}, .unit = "ft/s"}},
        .formula1 = "fps / 1.466 ",
        .compute = [](Inputs v) -> std::optional<Real> { return v[0] / 1.466; },
        .substitution = [](const Values& v) { return Two(v[0]) + "/1.466"; },
        .unit = "MPH",
    };
    return def;
}

const ScreenDef& MphToFpsDef() {
    // Multiplies by the same 1.466 that FpsToMphDef divides by, so a figure taken through both
    // screens comes back to itself apart from rounding. 60 MPH is 87.96 ft/s. A change to the
    // constant must be made in both, in the computations and in the texts.
    static const ScreenDef def{
        .title = "Miles-Per-Hour to Feet-Per-Second",
        .fields = {{.symbol = "mph", .label = {"Speed in miles per hour: ", 10, 3}, .input = {44, 3},
                    .range = {0, 1000}, .unit = "MPH"}},
        .formula1 = "fps * 1.466 ",
        .compute = [](Inputs v) -> std::optional<Real> { return v[0] * 1.466; },
        .substitution = [](const Values& v) { return Two(v[0]) + "* 1.466"; },
        .unit = "fps",
    };
    return def;
}

const ScreenDef& DragFactorDef() {
    // A force of 700 on a weight of 1000 gives 0.7. The unit is empty because the result is a
    // ratio, which holds only if the force is entered in pounds like the weight. A weight of 0 is
    // within the range and is left to Divide.
    static const ScreenDef def{
        .title = "Determine Drag Factor",
        .fields = {
            {.symbol = "F", .label = {"Force: ", 10, 3}, .input = {44, 3}, .range = {0, 10000}},
            {.symbol = "W", .label = {"Weight: ", 10, 5}, .input = {44, 5}, .range = {0, 20000}, .help = "Use pounds",
             .unit = "lb"},
        },
        .formula1 = "force / weight",
        .compute = [](Inputs v) { return Divide(v[0], v[1]); },
        .substitution = [](const Values& v) { return Two(v[0]) + " / " + Two(v[1]); },
        .unit = "",
    };
    return def;
}

const ScreenDef& AdFactorSpeedDistanceDef() {
    // The 30 already holds the conversion from miles per hour and feet, so the speed is not
    // converted first: 30 MPH over 60 ft is 900 / 1800 = 0.5. The product 30 x distance is formed
    // before the division, and a distance of 0 makes it the zero divisor.
    static const ScreenDef def{
        .title = "Acceleration/Deceleration Factor",
        .fields = {
            {.symbol = "S", .label = {"Speed: ", 10, 3}, .input = {44, 3}, .range = {0, 200},
             .help = "Use miles per hour", .unit = "MPH"},
            {.symbol = "D", .label = {"Distance: ", 10, 5}, .input = {44, 5}, .range = {0, 20000}, .help = "Use feet",
             .unit = "ft"},
        },
        .formula1 = "speed" + kSquared + " / 30 x distance",
        .compute = [](Inputs v) { return Divide(v[0] * v[0], 30 * v[1]); },
        .substitution = [](const Values& v) { return Two(v[0]) + kSquared + " / 30 x " + Two(v[1]); },
        .unit = "",
    };
    return def;
}

const ScreenDef& AdFactorVelocityTimeDef() {
    // The velocity gained or lost from or to a standstill, over what gravity would give in the
    // same time: 64.4 ft/s in 4 seconds is 64.4 / 128.8 = 0.5. The velocity is in feet per second
    // here, unlike the miles per hour of AdFactorSpeedDistanceDef.
    static const ScreenDef def{
        .title = "Acceleration/Deceleration Factor",
        .fields = {
            {.symbol = "V", .label = {"Velocity: ", 10, 3}, .input = {44, 3}, .range = {0, 20000},
             .help = "Use feet per second", .unit = "ft/s"},
            {.symbol = "T", .label = {"Time: ", 10, 5}, .input = {44, 5}, .range = {0, 200}, .help = "Use seconds",
             .unit = "s"},
        },
        .formula1 = "velocity / [32.2 x time]",
        .compute = [](Inputs v) { return Divide(v[0], 32.2 * v[1]); },
        .substitution = [](const Values& v) { return Two(v[0]) + " / 32.2 x " + Two(v[1]); },
        .unit = "",
    };
    return def;
}

const ScreenDef& AdFactorDistanceTimeDef() {
    // 16.1 is half of 32.2, from distance = 1/2 x factor x gravity x time squared for a start or
    // an end at rest. Only the time is squared: 64.4 ft in 2 seconds is 64.4 / (4 x 16.1) = 1.
    static const ScreenDef def{
        .title = "Acceleration/Deceleration Factor",
        .fields = {
            {.symbol = "D", .label = {"Distance: ", 10, 3}, .input = {44, 3}, .range = {0, 20000}, .help = "Use feet",
             .unit = "ft"},
            {.symbol = "T", .label = {"Time: ", 10, 5}, .input = {44, 5}, .range = {0, 200}, .help = "Use seconds",
             .unit = "s"},
        },
        .formula1 = "distance / 16.1 x time" + kSquared,
        .compute = [](Inputs v) { return Divide(v[0], (v[1] * v[1]) * 16.1); },
        .substitution = [](const Values& v) { return Two(v[0]) + " / 16.1 x " + Two(v[1]) + kSquared; },
        .unit = "",
    };
    return def;
}

const ScreenDef& AccelerationFactorDef() {
    static const ScreenDef def{
        .title = "Acceleration Factor",
        .fields = InitialFinalTimeFields(),
        .formula1 = "Initial velocity - Final velocity / 32.2 x time",
        .compute = [](Inputs v) { return Divide(v[0] - v[1], 32.2 * v[2]); },
        .substitution = [](const Values& v) { return Two(v[0]) + " - " + Two(v[1]) + " / 32.2 x " + Two(v[2]); },
        .unit = "",
    };
    return def;
}

const ScreenDef& DecelerationFactorDef() {
    static const ScreenDef def{
        .title = "Determine Deceleration Factor",
        .fields = InitialFinalTimeFields(),
        .formula1 = "Final velocity - Initial velocity / 32.2 x time",
        .compute = [](Inputs v) { return Divide(v[1] - v[0], 32.2 * v[2]); },
        .substitution = [](const Values& v) { return Two(v[1]) + " - " + Two(v[0]) + " / 32.2 x " + Two(v[2]); },
        .unit = "",
    };
    return def;
}

const ScreenDef& AdRateDef() {
    // A factor of 0.7 gives 32.2 x 0.7 = 22.54 ft/s/s. This is the rate that the time and velocity
    // screens ask for, whereas the factor screens above give the number to enter here.
    static const ScreenDef def{
        .title = "Compute Acceleration and or Deceleration Rate",
        .fields = {{.symbol = "factor", .label = {"A/D Factor: ", 10, 3}, .input = {44, 3}, .range = {0, 1000}}},
        .formula1 = "32.2 x factor ",
        .compute = [](Inputs v) -> std::optional<Real> { return 32.2 * v[0]; },
        .substitution = [](const Values& v) { return Two(v[0]) + "* 32.2"; },
        .unit = "feet per second per second",
    };
    return def;
}

// The entry points pair the caller's context with a definition and keep no state of their own. A
// definition is built when its screen is first opened, or earlier if other code has asked for it,
// and is reused after that.
void RadiusOfCurvature(CalcContext& ctx) { RunCalcScreen(ctx, RadiusOfCurvatureDef()); }
void DragFactor(CalcContext& ctx) { RunCalcScreen(ctx, DragFactorDef()); }
void AdFactorSpeedDistance(CalcContext& ctx) { RunCalcScreen(ctx, AdFactorSpeedDistanceDef()); }
void AdFactorVelocityTime(CalcContext& ctx) { RunCalcScreen(ctx, AdFactorVelocityTimeDef()); }
void AdFactorDistanceTime(CalcContext& ctx) { RunCalcScreen(ctx, AdFactorDistanceTimeDef()); }
void AccelerationFactor(CalcContext& ctx) { RunCalcScreen(ctx, AccelerationFactorDef()); }
void DecelerationFactor(CalcContext& ctx) { RunCalcScreen(ctx, DecelerationFactorDef()); }

}  // namespace velmar::calc
