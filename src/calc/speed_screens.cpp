// Speeds from skid marks on two surfaces, a curve, a fall, and two partial speeds.
#include <cmath>

#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/speed_defs.h"

namespace velmar::calc {

namespace {

const char* const kDistanceHelp = "Range: 0 - 9999.0 ft";
const char* const kBrakingHelp = "1.00 indicates full braking all wheels";

}  // namespace

const ScreenDef& SpeedTwoSurfacesDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Speed to Slide to Stop - Two Surfaces";
        d.headings = {{"Surface 1:", 10, 2}, {"Surface 2:", 10, 7}};
        d.fields = {
            {"D1", {" Distance of Skid [xxxx.x]: ", 10, 3}, 44, 3, 0, 1000, 0, kDistanceHelp, 13},
            {"F1", {" Coefficient of Friction [x.xx]: ", 10, 4}, 44, 4, 0, 2, 0, "", 13},
            {"N1", {" Percentage of Braking [x.xx]:", 10, 5}, 44, 5, 0, 1, 1, kBrakingHelp, 13},
            {"D2", {" Distance of Skid [xxxx.x]: ", 10, 8}, 44, 8, 0, 1000, 0, kDistanceHelp, 13},
            {"F2", {" Coefficient of Friction [x.xx]: ", 10, 9}, 44, 9, 0, 2, 0, "", 13},
            {"N2", {" Percentage of Braking [x.xx]:", 10, 10}, 44, 10, 0, 1, 1, kBrakingHelp, 13},
        };
        d.formula1 = "5.5 \xFB" "d1 x f1 x n1 + d2 x f2 x n2";
        d.formula2 = " where d = distance, f = dec. factor, n = braking %";
        d.compute = [](const Values& v) -> std::optional<Real> {
            auto root = SquareRoot(((v[0] * v[1]) * v[2]) + ((v[3] * v[4]) * v[5]));
            if (!root) return std::nullopt;
            return 5.5 * *root;
        };
        d.substitution = [](const Values& v) {
            return "5.5 \xFB" + Two(v[0]) + " x " + Two(v[1]) + " x " + Two(v[2]) + " +  " + Two(v[3]) +
                   " x " + Two(v[4]) + " x " + Two(v[5]);
        };
        d.unit = "MPH";
        return d;
    }();
    return def;
}

const ScreenDef& SpeedToSideslipDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Speed to Sideslip";
        d.fields = {
            {"R", {"Radius of Curvature [xxxx.x]: ", 10, 3}, 44, 3, 0, 1000, 0, kDistanceHelp},
            {"F", {"Coefficient of Friction [x.xx]: ", 10, 5}, 44, 5, 0, 2, 0, ""},
        };
        d.formula1 = "3.87 \xFB" "radius x friction";
        d.compute = [](const Values& v) -> std::optional<Real> {
            auto root = SquareRoot(v[0] * v[1]);
            if (!root) return std::nullopt;
            return *root * 3.87;
        };
        d.substitution = [](const Values& v) { return "3.87 \xFB" + Two(v[0]) + " x " + Two(v[1]); };
        d.unit = "MPH";
        return d;
    }();
    return def;
}

const ScreenDef& FreeFallDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Free Fall";
        d.fields = {
            {"D", {"Horizontal Flight Distance: ", 10, 3}, 44, 3, 0, 1000, 0, "Range: 0 - 1000.0 ft"},
            {"H", {"Change in Height: ", 10, 5}, 44, 5, -150, 150, 0, "[+] IF takeoff uphill, [-] for downhill"},
            {"M", {"Takeoff Slope:", 10, 7}, 44, 7, 0, 1, 0, "Decimal [i.e, 2%/100 = 0.02]"},
        };
        d.formula1 = "2.74 x d / \xFB" "m * d \xF1" " h, where d = hor. dist.,";
        d.formula2 = "  h = change in height, m = takeoff slope";
        d.compute = [](const Values& v) -> std::optional<Real> {
            auto root = SquareRoot((v[2] * v[0]) + v[1]);
            if (!root) return std::nullopt;
            return Divide(2.74 * v[0], *root);
        };
        d.substitution = [](const Values& v) {
            return "2.74 x " + Two(v[0]) + " / " + "\xFB" + Two(v[2]) + " x " + Two(v[0]) + " + " + Two(v[1]);
        };
        d.unit = "MPH";
        return d;
    }();
    return def;
}

const ScreenDef& CombinedSpeedsDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Combined Speeds";
        d.fields = {
            {"S1", {"Slide-To_Stop Speed: ", 10, 3}, 44, 3, 0, 100, 0, "Range: 0 - 100.0 MPH"},
            {"S2", {"Speed at END of Skid: ", 10, 5}, 44, 5, 0, 100, 0, "Range: 0 - 100.0 MPH"},
        };
        d.formula1 = "\xFB" "Slid-To-Stop Speed + Speed at END of Skid";
        d.formula2 = " ";
        d.compute = [](const Values& v) -> std::optional<Real> {
            return std::sqrt((v[0] * v[0]) + (v[1] * v[1]));
        };
        d.substitution = [](const Values& v) { return "\xFB" + Two(v[0]) + " + " + Two(v[1]); };
        d.unit = "MPH";
        return d;
    }();
    return def;
}

void SpeedTwoSurfaces(CalcContext& ctx) { RunCalcScreen(ctx, SpeedTwoSurfacesDef()); }
void SpeedToSideslip(CalcContext& ctx) { RunCalcScreen(ctx, SpeedToSideslipDef()); }
void FreeFall(CalcContext& ctx) { RunCalcScreen(ctx, FreeFallDef()); }
void CombinedSpeeds(CalcContext& ctx) { RunCalcScreen(ctx, CombinedSpeedsDef()); }

}  // namespace velmar::calc
