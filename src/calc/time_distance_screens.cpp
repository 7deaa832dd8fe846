// Time or distance from velocity, distance, time and an acceleration or deceleration rate.
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/time_distance_defs.h"

namespace velmar::calc {

namespace {

// One help text for the velocity fields of three screens; the fields that add a remark about 0
// spell out their own.
const char* const kFeetPerSecond = "Use feet-per-second";
// Built when a screen first needs it, as the screens are.
const FieldDef& Rate() {
    // The third field of both the decelerate and the accelerate screen, so it is v[2] in each, on
    // row 7 below the two velocities. The rate is entered without a sign, as the range starts at
    // 0; each screen sets the direction by the order in which it subtracts the velocities.
    static const FieldDef rate{.symbol = "A", .label = {"A/D Rate: ", 10, 7}, .input = {46, 7}, .range = {0, 100},
                               .help = "A/D Rate = gravity x A/D Factor", .unit = "ft/s/s"};
    return rate;
}

}  // namespace

const ScreenDef& TimeDistanceVelocityDef() {
    // 100 ft at 50 ft/s takes 2 seconds. The velocity field accepts 0, so the quotient goes
    // through Divide, which can answer with no value, rather than through a plain division.
    static const ScreenDef def{
        .title = "Time - Known Distance, Known Velocity",
        .fields = {
            {.symbol = "D", .label = {"Distance Travelled: ", 10, 3}, .input = {46, 3}, .range = {0, 10000},
             .help = "Use feet and tenths", .unit = "ft"},
            {.symbol = "V", .label = {"Velocity: ", 10, 5}, .input = {46, 5}, .range = {0, 200},
             .help = kFeetPerSecond, .unit = "ft/s"},
        },
        .formula1 = "distance / velocity",
        .compute = [](Inputs v) { return Divide(v[0], v[1]); },
        .substitution = [](const Values& v) { return Two(v[0]) + " / " + Two(v[1]); },
        .unit = "seconds",
    };
    return def;
}

const ScreenDef& TimeToDecelerateDef() {
    // The velocity lost is taken first and then divided by the rate: from 60 ft/s to 0 at 16.1
    // ft/s/s is 60 / 16.1 = 3.73 seconds. A rate of 0 is within the field's range and leaves the
    // division to Divide.
    static const ScreenDef def{
        .title = "Time to Decelerate From One Velocity to Another",
        .fields = {
            {.symbol = "Vi", .label = {"Initial Velocity: ", 10, 3}, .input = {46, 3}, .range = {0, 100},
             .help = kFeetPerSecond, .unit = "ft/s"},
            {.symbol = "Vf", .label = {"Final Velocity: ", 10, 5}, .input = {46, 5}, .range = {0, 100},
             .help = "Use feet-per-second, 0 IF vehicle came to stop", .unit = "ft/s"},
            Rate(),
        },
        .formula1 = "Initial velocity - Final Velocity / AD Factor",
        .compute = [](Inputs v) { return Divide(v[0] - v[1], v[2]); },
        .substitution = [](const Values& v) { return Two(v[0]) + " - " + Two(v[1]) + " / " + Two(v[2]); },
        .unit = "seconds",
    };
    return def;
}

const ScreenDef& TimeToAccelerateDef() {
    // The fields stand in the same order as in TimeToDecelerateDef, but the subtraction is turned
    // round to v[1] - v[0], in the computation and the substitution alike: from 0 to 44 ft/s at 11
    // ft/s/s is 4 seconds. A change to the field order has to reach both lambdas.
    static const ScreenDef def{
        .title = "Time to Accelerate From One Velocity to Another",
        .fields = {
            {.symbol = "Vi", .label = {"Initial Velocity: ", 10, 3}, .input = {46, 3}, .range = {0, 100},
             .help = "Use feet-per-second, 0 IF vehicle started from stop", .unit = "ft/s"},
            {.symbol = "Vf", .label = {"Final Velocity: ", 10, 5}, .input = {46, 5}, .range = {0, 100},
             .help = kFeetPerSecond, .unit = "ft/s"},
            Rate(),
        },
        .formula1 = "Final velocity - Initial Velocity / AD Factor",
        .compute = [](Inputs v) { return Divide(v[1] - v[0], v[2]); },
        .substitution = [](const Values& v) { return Two(v[1]) + " - " + Two(v[0]) + " / " + Two(v[2]); },
        .unit = "seconds",
    };
    return def;
}

const ScreenDef& DistanceVelocityTimeDef() {
    // 50 ft/s for 2 seconds is 100 ft. A product has a value for every pair the fields accept, so
    // there is no guard, and the lambda names its optional return type itself, where the dividing
    // screens get it from Divide.
    static const ScreenDef def{
        .title = "Distance - Known Velocity, Known Time",
        .fields = {
            {.symbol = "V", .label = {"Velocity: ", 10, 3}, .input = {46, 3}, .range = {0, 10000},
             .help = "Use feet-per-second ", .unit = "ft/s"},
            {.symbol = "T", .label = {"Time: ", 10, 5}, .input = {46, 5}, .range = {0, 200}, .help = "Use seconds",
             .unit = "s"},
        },
        .formula1 = "velocity * time",
        .compute = [](Inputs v) -> std::optional<Real> { return v[0] * v[1]; },
        .substitution = [](const Values& v) { return Two(v[0]) + " * " + Two(v[1]); },
        .unit = "feet",
    };
    return def;
}


}  // namespace velmar::calc
