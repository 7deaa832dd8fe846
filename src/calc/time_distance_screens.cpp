// Time or distance from velocity, distance, time and an acceleration or deceleration rate.
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/time_distance_defs.h"

namespace velmar::calc {

namespace {

const char* const kFeetPerSecond = "Use feet-per-second";
const char* const kRateHelp = "A/D Rate = gravity x A/D Factor";

}  // namespace

const ScreenDef& TimeDistanceVelocityDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Time - Known Distance, Known Velocity";
        d.fields = {
            {"D", {"Distance Travelled: ", 10, 3}, 46, 3, 0, 10000, 0, "Use feet and tenths"},
            {"V", {"Velocity: ", 10, 5}, 46, 5, 0, 200, 0, kFeetPerSecond},
        };
        d.formula1 = "distance / velocity";
        d.compute = [](const Values& v) { return Divide(v[0], v[1]); };
        d.substitution = [](const Values& v) { return Two(v[0]) + " / " + Two(v[1]); };
        d.unit = "seconds";
        return d;
    }();
    return def;
}

const ScreenDef& TimeToDecelerateDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Time to Decelerate From One Velocity to Another";
        d.fields = {
            {"Vi", {"Initial Velocity: ", 10, 3}, 46, 3, 0, 100, 0, kFeetPerSecond},
            {"Vf", {"Final Velocity: ", 10, 5}, 46, 5, 0, 100, 0, "Use feet-per-second, 0 IF vehicle came to stop"},
            {"A", {"A/D Rate: ", 10, 7}, 46, 7, 0, 100, 0, kRateHelp},
        };
        d.formula1 = "Initial velocity - Final Velocity / AD Factor";
        d.compute = [](const Values& v) { return Divide(v[0] - v[1], v[2]); };
        d.substitution = [](const Values& v) { return Two(v[0]) + " - " + Two(v[1]) + " / " + Two(v[2]); };
        d.unit = "seconds";
        return d;
    }();
    return def;
}

const ScreenDef& TimeToAccelerateDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Time to Accelerate From One Velocity to Another";
        d.fields = {
            {"Vi", {"Initial Velocity: ", 10, 3}, 46, 3, 0, 100, 0, "Use feet-per-second, 0 IF vehicle started from stop"},
            {"Vf", {"Final Velocity: ", 10, 5}, 46, 5, 0, 100, 0, kFeetPerSecond},
            {"A", {"A/D Rate: ", 10, 7}, 46, 7, 0, 100, 0, kRateHelp},
        };
        d.formula1 = "Final velocity - Initial Velocity / AD Factor";
        d.compute = [](const Values& v) { return Divide(v[1] - v[0], v[2]); };
        d.substitution = [](const Values& v) { return Two(v[1]) + " - " + Two(v[0]) + " / " + Two(v[2]); };
        d.unit = "seconds";
        return d;
    }();
    return def;
}

const ScreenDef& DistanceVelocityTimeDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Distance - Known Velocity, Known Time";
        d.fields = {
            {"V", {"Velocity: ", 10, 3}, 46, 3, 0, 10000, 0, "Use feet-per-second "},
            {"T", {"Time: ", 10, 5}, 46, 5, 0, 200, 0, "Use seconds"},
        };
        d.formula1 = "velocity * time";
        d.compute = [](const Values& v) -> std::optional<Real> { return v[0] * v[1]; };
        d.substitution = [](const Values& v) { return Two(v[0]) + " * " + Two(v[1]); };
        d.unit = "feet";
        return d;
    }();
    return def;
}

void TimeDistanceVelocity(CalcContext& ctx) { RunCalcScreen(ctx, TimeDistanceVelocityDef()); }
void TimeToDecelerate(CalcContext& ctx) { RunCalcScreen(ctx, TimeToDecelerateDef()); }
void TimeToAccelerate(CalcContext& ctx) { RunCalcScreen(ctx, TimeToAccelerateDef()); }
void DistanceVelocityTime(CalcContext& ctx) { RunCalcScreen(ctx, DistanceVelocityTimeDef()); }

}  // namespace velmar::calc
