// The plain screens of the utilities submenu: radius of curvature, speed conversions, drag and
// acceleration/deceleration factors, and the rate from a factor.
#include "calc/field_row.h"
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/utility_defs.h"
#include "ui/cp437.h"

namespace velmar::calc {
namespace {

const std::string kSquared(1, ui::glyph::kSuperscriptTwo);

// Labels at column 10, inputs at column 44 unless given, presets 0.
FieldDef Field(const std::string& symbol, const std::string& label, int row, Real min, Real max,
               const std::string& help = "", int inputCol = 44) {
    return FieldOnRow(symbol, label, 10, inputCol, row, min, max, help);
}

ScreenDef Screen(const std::string& title, std::vector<FieldDef> fields, const std::string& formula,
                 const std::string& unit) {
    ScreenDef d;
    d.title = title;
    d.fields = std::move(fields);
    d.formula1 = formula;
    d.unit = unit;
    return d;
}

// The fields of "Acceleration Factor" and "Determine Deceleration Factor".
std::vector<FieldDef> InitialFinalTimeFields() {
    return {Field("Vi", "Initial Velocity: ", 3, 0, 100, "Use feet-per-second"),
            Field("Vf", "Final Velocity: ", 5, 0, 150, "Use feet-per-second"),
            Field("T", "Time:", 7, 0, 1000, "Use seconds")};
}

}  // namespace

ScreenDef RadiusOfCurvatureDef() {
    ScreenDef d = Screen("Radius of Curvature",
                         {Field("C", "Length of cord C [xxxx.x]: ", 3, 0, 10000, "Use feet and tenths", 46),
                          Field("M", "Length of middle ordinate M [xx.x]: ", 5, 0, 200, "Use feet and tenths", 46)},
                         "C" + kSquared + "/8M + M/2", "ft");
    d.compute = [](const Values& v) -> std::optional<Real> {
        const auto first = Divide(v[0] * v[0], 8 * v[1]);
        if (!first) return std::nullopt;
        return *first + (v[1] / 2);
    };
    d.substitution = [](const Values& v) {
        return Two(v[0]) + kSquared + " /8 x " + Two(v[1]) + " + " + Two(v[1]) + "/ 2";
    };
    return d;
}

ScreenDef FpsToMphDef() {
    ScreenDef d = Screen("Feet-per-Second to Miles-Per=Hour",
                         {Field("fps", "Velocity in feet-per-second: ", 3, 0, 1000)}, "fps / 1.466 ", "MPH");
    d.compute = [](const Values& v) -> std::optional<Real> { return v[0] / 1.466; };
    d.substitution = [](const Values& v) { return Two(v[0]) + "/1.466"; };
    return d;
}

ScreenDef MphToFpsDef() {
    ScreenDef d = Screen("Miles-Per-Hour to Feet-Per-Second",
                         {Field("mph", "Speed in miles per hour: ", 3, 0, 1000)}, "fps * 1.466 ", "fps");
    d.compute = [](const Values& v) -> std::optional<Real> { return v[0] * 1.466; };
    d.substitution = [](const Values& v) { return Two(v[0]) + "* 1.466"; };
    return d;
}

ScreenDef DragFactorDef() {
    ScreenDef d = Screen("Determine Drag Factor",
                         {Field("F", "Force: ", 3, 0, 10000), Field("W", "Weight: ", 5, 0, 20000, "Use pounds")},
                         "force / weight", "");
    d.compute = [](const Values& v) { return Divide(v[0], v[1]); };
    d.substitution = [](const Values& v) { return Two(v[0]) + " / " + Two(v[1]); };
    return d;
}

ScreenDef AdFactorSpeedDistanceDef() {
    ScreenDef d = Screen("Acceleration/Deceleration Factor",
                         {Field("S", "Speed: ", 3, 0, 200, "Use miles per hour"),
                          Field("D", "Distance: ", 5, 0, 20000, "Use feet")},
                         "speed" + kSquared + " / 30 x distance", "");
    d.compute = [](const Values& v) { return Divide(v[0] * v[0], 30 * v[1]); };
    d.substitution = [](const Values& v) { return Two(v[0]) + kSquared + " / 30 x " + Two(v[1]); };
    return d;
}

ScreenDef AdFactorVelocityTimeDef() {
    ScreenDef d = Screen("Acceleration/Deceleration Factor",
                         {Field("V", "Velocity: ", 3, 0, 20000, "Use feet per second"),
                          Field("T", "Time: ", 5, 0, 200, "Use seconds")},
                         "velocity / [32.2 x time]", "");
    d.compute = [](const Values& v) { return Divide(v[0], 32.2 * v[1]); };
    d.substitution = [](const Values& v) { return Two(v[0]) + " / 32.2 x " + Two(v[1]); };
    return d;
}

ScreenDef AdFactorDistanceTimeDef() {
    ScreenDef d = Screen("Acceleration/Deceleration Factor",
                         {Field("D", "Distance: ", 3, 0, 20000, "Use feet"),
                          Field("T", "Time: ", 5, 0, 200, "Use seconds")},
                         "distance / 16.1 x time" + kSquared, "");
    d.compute = [](const Values& v) { return Divide(v[0], (v[1] * v[1]) * 16.1); };
    d.substitution = [](const Values& v) { return Two(v[0]) + " / 16.1 x " + Two(v[1]) + kSquared; };
    return d;
}

ScreenDef AccelerationFactorDef() {
    ScreenDef d = Screen("Acceleration Factor", InitialFinalTimeFields(),
                         "Initial velocity - Final velocity / 32.2 x time", "");
    d.compute = [](const Values& v) { return Divide(v[0] - v[1], 32.2 * v[2]); };
    d.substitution = [](const Values& v) { return Two(v[0]) + " - " + Two(v[1]) + " / 32.2 x " + Two(v[2]); };
    return d;
}

ScreenDef DecelerationFactorDef() {
    ScreenDef d = Screen("Determine Deceleration Factor", InitialFinalTimeFields(),
                         "Final velocity - Initial velocity / 32.2 x time", "");
    d.compute = [](const Values& v) { return Divide(v[1] - v[0], 32.2 * v[2]); };
    d.substitution = [](const Values& v) { return Two(v[1]) + " - " + Two(v[0]) + " / 32.2 x " + Two(v[2]); };
    return d;
}

ScreenDef AdRateDef() {
    ScreenDef d = Screen("Compute Acceleration and or Deceleration Rate",
                         {Field("factor", "A/D Factor: ", 3, 0, 1000)}, "32.2 x factor ",
                         "feet per second per second");
    d.compute = [](const Values& v) -> std::optional<Real> { return 32.2 * v[0]; };
    d.substitution = [](const Values& v) { return Two(v[0]) + "* 32.2"; };
    return d;
}

void RadiusOfCurvature(CalcContext& ctx) { RunCalcScreen(ctx, RadiusOfCurvatureDef()); }
void FpsToMph(CalcContext& ctx) { RunCalcScreen(ctx, FpsToMphDef()); }
void MphToFps(CalcContext& ctx) { RunCalcScreen(ctx, MphToFpsDef()); }
void DragFactor(CalcContext& ctx) { RunCalcScreen(ctx, DragFactorDef()); }
void AdFactorSpeedDistance(CalcContext& ctx) { RunCalcScreen(ctx, AdFactorSpeedDistanceDef()); }
void AdFactorVelocityTime(CalcContext& ctx) { RunCalcScreen(ctx, AdFactorVelocityTimeDef()); }
void AdFactorDistanceTime(CalcContext& ctx) { RunCalcScreen(ctx, AdFactorDistanceTimeDef()); }
void AccelerationFactor(CalcContext& ctx) { RunCalcScreen(ctx, AccelerationFactorDef()); }
void DecelerationFactor(CalcContext& ctx) { RunCalcScreen(ctx, DecelerationFactorDef()); }
void AdRate(CalcContext& ctx) { RunCalcScreen(ctx, AdRateDef()); }

}  // namespace velmar::calc
