// Velocities from distance and time, or from an acceleration or deceleration rate.
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/velocity_defs.h"

namespace velmar::calc {

namespace {

const char* const kRateLabel = "Acceleration/Deceleration Rate: ";
const char* const kRateHelp = "Use + or - to determine IF velocity is gained or lost";
const FieldDef kRate{"A", {kRateLabel, 10, 3}, 46, 3, -1000, 1000, 0, kRateHelp};
const FieldDef kTime{"T", {"Time: ", 10, 5}, 46, 5, 0, 200, 0, "Use seconds"};
const FieldDef kInitialVelocity{"V0", {"Initial Velocity: ", 10, 7}, 46, 7, -1000, 1000, 0, "Use feet-per-second"};

}  // namespace

const ScreenDef& VelocityDistanceTimeDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Velocity - Known Distance, Known Time";
        d.fields = {
            {"D", {"Distance Travelled: ", 10, 3}, 46, 3, 0, 10000, 0, "Use feet and tenths"},
            kTime,
        };
        d.formula1 = "distance / time";
        d.compute = [](const Values& v) { return Divide(v[0], v[1]); };
        d.substitution = [](const Values& v) { return Two(v[0]) + " / " + Two(v[1]); };
        d.unit = "feet-per-second";
        return d;
    }();
    return def;
}

const ScreenDef& VelocityRateTimeDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Velocity - AD rate and Time Known";
        d.fields = {kRate, kTime};
        d.formula1 = "AD rate x time";
        d.compute = [](const Values& v) -> std::optional<Real> { return v[0] * v[1]; };
        d.substitution = [](const Values& v) { return Two(v[0]) + " x " + Two(v[1]); };
        d.unit = "feet-per-second";
        return d;
    }();
    return def;
}

const ScreenDef& VelocityAtAnyTimeDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Velocity At Any Time - AD rate, Initial V and Time Known";
        d.fields = {kRate, kTime, kInitialVelocity};
        d.formula1 = "Initial velocity \xF1" "AD rate x time";
        d.compute = [](const Values& v) -> std::optional<Real> { return (v[0] * v[1]) + v[2]; };
        // The signed rate follows the initial velocity with no operator between them.
        d.substitution = [](const Values& v) { return Two(v[2]) + " " + Two(v[0]) + " x " + Two(v[1]); };
        d.unit = "feet-per-second";
        return d;
    }();
    return def;
}

const ScreenDef& VelocityAtAnyDistanceDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Velocity At Any Distance - AD rate, Initial V, and Distance Known";
        d.fields = {
            kRate,
            {"D", {"Distance: ", 10, 5}, 46, 5, 0, 20000, 0, "Use feet"},
            kInitialVelocity,
        };
        d.formula1 = "\xFB" "Initial velocity\xFD" "+ 2 x AD rate x distance";
        d.compute = [](const Values& v) { return SquareRoot((v[2] * v[2]) + ((2 * v[0]) * v[1])); };
        d.substitution = [](const Values& v) {
            return "\xFB" + Two(v[2]) + "\xFD" + " +  " + "2 x " + Two(v[0]) + " x " + Two(v[1]);
        };
        d.unit = "feet-per-second";
        return d;
    }();
    return def;
}

void VelocityDistanceTime(CalcContext& ctx) { RunCalcScreen(ctx, VelocityDistanceTimeDef()); }
void VelocityRateTime(CalcContext& ctx) { RunCalcScreen(ctx, VelocityRateTimeDef()); }
void VelocityAtAnyTime(CalcContext& ctx) { RunCalcScreen(ctx, VelocityAtAnyTimeDef()); }
void VelocityAtAnyDistance(CalcContext& ctx) { RunCalcScreen(ctx, VelocityAtAnyDistanceDef()); }

}  // namespace velmar::calc
