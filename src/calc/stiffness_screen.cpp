// "Determine StIFfness Values" (damage submenu, "Calculate Stiffness").
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/stiffness_def.h"

namespace velmar::calc {
namespace {

// 32.2 ft/s/s times 12, in inches per second squared, since the speeds below are in inches per
// second and the crush and width in inches.
constexpr Real kGravityInches = 386.4;

}  // namespace

const ScreenDef& StiffnessDef() {
    // ComputeStiffness unpacks its values by position, so the order V0, V, C, W, L of the fields
    // must not change without it. The substitution gives an empty text but has to be there:
    // StiffnessCalculation calls it for each outcome.
    static const ScreenDef def{
        .title = "Determine StIFfness Values",
        .fields = {
            {.symbol = "V0", .label = {"Max impact w/o damage (mph):  ", 10, 3}, .input = {44, 3}, .range = {0, 25},
             .preset = 5, .help = "5 MPH bumper, 2.5 MPH bumper, etc.", .unit = "MPH"},
            {.symbol = "V", .label = {"Impact velocity (mph): ", 10, 4}, .input = {44, 4}, .range = {0, 100},
             .help = "Usually 25-30 MPH", .unit = "MPH"},
            {.symbol = "C", .label = {"Average crush (inches): ", 10, 5}, .input = {44, 5}, .range = {0, 50},
             .unit = "in"},
            {.symbol = "W", .label = {"Test Vehicle Weight (pounds): ", 10, 6}, .input = {44, 6}, .range = {1, 9000},
             .unit = "lb"},
            // 36 long: the field at column 44 covers its last two characters.
            {.symbol = "L", .label = {"Test Vehicle Damage Width (inches): ", 10, 7}, .input = {44, 7},
             .range = {1, 100}, .unit = "in"},
        },
        .substitution = [](const Values&) { return std::string(); },
    };
    return def;
}

std::optional<StiffnessCoefficients> ComputeStiffness(Inputs values) {
    const Real noDamageMph = values[0], impactMph = values[1], crush = values[2], weight = values[3],
               width = values[4];
    // 1.466 turns mph into feet per second and 12 turns feet into inches: 5 mph is 87.96 in/s.
    const Real noDamageInchesPerSecond = (noDamageMph * 1.466) * 12;
    const Real impactInchesPerSecond = (impactMph * 1.466) * 12;
    // The slope of the impact speed over the crush.
    const std::optional<Real> slope = Divide(impactInchesPerSecond - noDamageInchesPerSecond, crush);
    if (!slope) return std::nullopt;
    // With V0 5, V 30, crush 20, weight 3000 and width 60 the slope is (527.76 - 87.96) / 20 =
    // 21.99, and the divisor is 386.4 x 60 = 23184. That gives A 250.29, B 62.57 and G 500.58.
    const std::optional<Real> a = Divide((weight * noDamageInchesPerSecond) * *slope, kGravityInches * width);
    const std::optional<Real> b = Divide((*slope * *slope) * weight, kGravityInches * width);
    if (!a || !b) return std::nullopt;
    // An impact speed equal to V0 makes the slope zero, and B with it, so G and therefore the
    // whole result has no value.
    const std::optional<Real> g = Divide(*a * *a, 2 * *b);
    if (!g) return std::nullopt;
    return StiffnessCoefficients{*a, *b, *g};
}

const Calculation& StiffnessCalculation() {
    static const Calculation calculation{
        .results = {{"a", ""}, {"b", ""}, {"g", ""}},
        .values = {[](const void*, Inputs inputs, std::span<Real> out) {
            const std::optional<StiffnessCoefficients> c = ComputeStiffness(inputs);
            // All three are checked before the first is written to `out`, so a pass gives A, B and
            // G together or none of them.
            if (!c || !IsWritable(c->A) || !IsWritable(c->B) || !IsWritable(c->G)) return false;
            out[0] = c->A;
            out[1] = c->B;
            out[2] = c->G;
            return true;
        }},
        .texts = [](const Values& inputs, std::span<const Real> abg) {
            const ScreenDef& def = StiffnessDef();
            // Stays unset when the span is empty, which is how a pass without values reaches
            // WindowOutcome.
            std::optional<std::string> result;
            if (!abg.empty()) result = "a = " + Two(abg[0]) + ", b = " + Two(abg[1]) + ", g = " + Two(abg[2]);
            return WindowOutcome(def.title, def.formula1, def.formula2, def.substitution(inputs), result, def.unit);
        },
    };
    return calculation;
}

void StiffnessScreen(CalcContext& ctx) {
    // The definition has no `compute`, so this callback does the pass: Evaluate runs the values
    // and texts of StiffnessCalculation on the entered numbers, and ShowOutcome puts up what comes
    // back.
    RunCalcScreenWith(ctx, StiffnessDef(), [](CalcContext& c, const Values& values) {
        ShowOutcome(c, Evaluate(StiffnessCalculation(), values));
    });
}

}  // namespace velmar::calc
