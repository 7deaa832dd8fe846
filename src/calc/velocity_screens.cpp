// Velocities from distance and time, or from an acceleration or deceleration rate.
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/velocity_defs.h"

namespace velmar::calc {

namespace {

// Built when a screen first needs them, as the screens are.
const FieldDef& Rate() {
    // Signed, unlike a plain magnitude: a negative rate takes velocity away, so the screens below
    // add the rate's term and need no separate case for slowing down. It is the first field, v[0],
    // wherever it is used.
    static const FieldDef rate{.symbol = "A", .label = {"Acceleration/Deceleration Rate: ", 10, 3}, .input = {46, 3},
                               .range = {-1000, 1000}, .help = "Use + or - to determine IF velocity is gained or lost",
                               .unit = "ft/s/s"};
    return rate;
}
const FieldDef& Time() {
    // Always on row 5, so a screen that uses it must leave that row free; VelocityAtAnyDistanceDef
    // puts its distance there instead.
    static const FieldDef time{.symbol = "T", .label = {"Time: ", 10, 5}, .input = {46, 5}, .range = {0, 200},
                               .help = "Use seconds", .unit = "s"};
    return time;
}
const FieldDef& InitialVelocity() {
    // On row 7 and last in its screens, so it is v[2] although the formulas name it first.
    static const FieldDef velocity{.symbol = "V0", .label = {"Initial Velocity: ", 10, 7}, .input = {46, 7},
                                   .range = {-1000, 1000}, .help = "Use feet-per-second", .unit = "ft/s"};
    return velocity;
}

}  // namespace

const ScreenDef& VelocityDistanceTimeDef() {
    // 100 ft in 4 seconds is 25 ft/s; a time of 0 is accepted by the field and left to Divide.
    static const ScreenDef def{
        .title = "Velocity - Known Distance, Known Time",
        .fields = {
            {.symbol = "D", .label = {"Distance Travelled: ", 10, 3}, .input = {46, 3}, .range = {0, 10000},
             .help = "Use feet and tenths", .unit = "ft"},
            Time(),
        },
        .formula1 = "distance / time",
        .compute = [](Inputs v) { return Divide(v[0], v[1]); },
        .substitution = [](const Values& v) { return Two(v[0]) + " / " + Two(v[1]); },
        .unit = "feet-per-second",
    };
    return def;
}

const ScreenDef& VelocityRateTimeDef() {
    // The result keeps the sign of the rate: -16.1 ft/s/s for 2 seconds is -32.2 ft/s, a change of
    // velocity from zero.
    static const ScreenDef def{
        .title = "Velocity - AD rate and Time Known",
        .fields = {Rate(), Time()},
        .formula1 = "AD rate x time",
        .compute = [](Inputs v) -> std::optional<Real> { return v[0] * v[1]; },
        .substitution = [](const Values& v) { return Two(v[0]) + " x " + Two(v[1]); },
        .unit = "feet-per-second",
    };
    return def;
}

const ScreenDef& VelocityAtAnyTimeDef() {
    // At 88 ft/s and -16.1 ft/s/s for 2 seconds: -32.2 + 88 = 55.8 ft/s. The literal in formula1
    // is split after \xF1 because the "A" that follows is a hex digit and would be read into the
    // escape.
    static const ScreenDef def{
        .title = "Velocity At Any Time - AD rate, Initial V and Time Known",
        .fields = {Rate(), Time(), InitialVelocity()},
        .formula1 = "Initial velocity \xF1" "AD rate x time",
        .compute = [](Inputs v) -> std::optional<Real> { return (v[0] * v[1]) + v[2]; },
        // The signed rate follows the initial velocity with no operator between them.
        .substitution = [](const Values& v) { return Two(v[2]) + " " + Two(v[0]) + " x " + Two(v[1]); },
        .unit = "feet-per-second",
    };
    return def;
}

const ScreenDef& VelocityAtAnyDistanceDef() {
    // From 88 ft/s at -16.1 ft/s/s over 100 ft the sum under the root is 7744 - 3220 = 4524, so
    // 67.26 ft/s. Over 300 ft it is 7744 - 9660 = -1916: the velocity is used up before that
    // distance, and no real root exists.
    static const ScreenDef def{
        .title = "Velocity At Any Distance - AD rate, Initial V, and Distance Known",
        .fields = {
            Rate(),
            {.symbol = "D", .label = {"Distance: ", 10, 5}, .input = {46, 5}, .range = {0, 20000},
             .help = "Use feet", .unit = "ft"},
            InitialVelocity(),
        },
        .formula1 = "\xFB" "Initial velocity\xFD" "+ 2 x AD rate x distance",
        .compute = [](Inputs v) { return SquareRoot((v[2] * v[2]) + ((2 * v[0]) * v[1])); },
        .substitution = [](const Values& v) {
            return "\xFB" + Two(v[2]) + "\xFD" + " +  " + "2 x " + Two(v[0]) + " x " + Two(v[1]);
        },
        .unit = "feet-per-second",
    };
    return def;
}

void VelocityAtAnyDistance(CalcContext& ctx) { RunCalcScreen(ctx, VelocityAtAnyDistanceDef()); }

}  // namespace velmar::calc
