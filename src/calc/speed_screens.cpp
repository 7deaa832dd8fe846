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

// The formulas read the values by position, so the order of the fields is part of the computation:
// v[0] to v[2] are surface 1 and v[3] to v[5] surface 2. Help lines move to row 13 because the
// fields reach row 10, past the default help row 9. In formula1 the literal is split after \xFB,
// since the d that follows would otherwise be read as another hex digit.
const ScreenDef& SpeedTwoSurfacesDef() {
    static const ScreenDef def{
        .title = "Speed to Slide to Stop - Two Surfaces",
        .headings = {{"Surface 1:", 10, 2}, {"Surface 2:", 10, 7}},
        .fields = {
            {.symbol = "D1", .label = {" Distance of Skid [xxxx.x]: ", 10, 3}, .input = {44, 3}, .range = {0, 1000},
             .help = kDistanceHelp, .helpRow = 13, .unit = "ft"},
            {.symbol = "F1", .label = {" Coefficient of Friction [x.xx]: ", 10, 4}, .input = {44, 4}, .range = {0, 2},
             .helpRow = 13},
            {.symbol = "N1", .label = {" Percentage of Braking [x.xx]:", 10, 5}, .input = {44, 5}, .range = {0, 1},
             .preset = 1, .help = kBrakingHelp, .helpRow = 13},
            {.symbol = "D2", .label = {" Distance of Skid [xxxx.x]: ", 10, 8}, .input = {44, 8}, .range = {0, 1000},
             .help = kDistanceHelp, .helpRow = 13, .unit = "ft"},
            {.symbol = "F2", .label = {" Coefficient of Friction [x.xx]: ", 10, 9}, .input = {44, 9}, .range = {0, 2},
             .helpRow = 13},
            {.symbol = "N2", .label = {" Percentage of Braking [x.xx]:", 10, 10}, .input = {44, 10}, .range = {0, 1},
             .preset = 1, .help = kBrakingHelp, .helpRow = 13},
        },
        .formula1 = "5.5 \xFB" "d1 x f1 x n1 + d2 x f2 x n2",
        .formula2 = " where d = distance, f = dec. factor, n = braking %",
        .compute = [](Inputs v) -> std::optional<Real> {
            // Both surfaces are summed under one root; two separate speeds added together would
            // come out too high. For 100 ft at 0.7 and 50 ft at 0.5, both with full braking, 70 +
            // 25 = 95, whose root 9.75 times 5.5 gives 53.61 MPH.
            const std::optional<Real> root = SquareRoot(((v[0] * v[1]) * v[2]) + ((v[3] * v[4]) * v[5]));
            if (!root) return std::nullopt;
            return 5.5 * *root;
        },
        .substitution = [](const Values& v) {
            // Writes each value with two decimals while compute uses it in full, so working the
            // shown line by hand can differ slightly from the result.
            return "5.5 \xFB" + Two(v[0]) + " x " + Two(v[1]) + " x " + Two(v[2]) + " +  " + Two(v[3]) +
                   " x " + Two(v[4]) + " x " + Two(v[5]);
        },
        .unit = "MPH",
    };
    return def;
}

const ScreenDef& SpeedToSideslipDef() {
    static const ScreenDef def{
        .title = "Speed to Sideslip",
        .fields = {
            {.symbol = "R", .label = {"Radius of Curvature [xxxx.x]: ", 10, 3}, .input = {44, 3}, .range = {0, 1000},
             .help = kDistanceHelp, .unit = "ft"},
            {.symbol = "F", .label = {"Coefficient of Friction [x.xx]: ", 10, 5}, .input = {44, 5}, .range = {0, 2}},
        },
        .formula1 = "3.87 \xFB" "radius x friction",
        .compute = [](Inputs v) -> std::optional<Real> {
            // A radius of 300 ft and a friction of 0.7 give 210, whose root 14.49 times 3.87 is
            // 56.08 MPH. A zero in either field gives a speed of 0, not a missing value.
            const std::optional<Real> root = SquareRoot(v[0] * v[1]);
            if (!root) return std::nullopt;
            return *root * 3.87;
        },
        .substitution = [](const Values& v) { return "3.87 \xFB" + Two(v[0]) + " x " + Two(v[1]); },
        .unit = "MPH",
    };
    return def;
}

const ScreenDef& FreeFallDef() {
    static const ScreenDef def{
        .title = "Free Fall",
        .fields = {
            {.symbol = "D", .label = {"Horizontal Flight Distance: ", 10, 3}, .input = {44, 3}, .range = {0, 1000},
             .help = "Range: 0 - 1000.0 ft", .unit = "ft"},
            {.symbol = "H", .label = {"Change in Height: ", 10, 5}, .input = {44, 5}, .range = {-150, 150},
             .help = "[+] IF takeoff uphill, [-] for downhill", .unit = "ft"},
            {.symbol = "M", .label = {"Takeoff Slope:", 10, 7}, .input = {44, 7}, .range = {0, 1},
             .help = "Decimal [i.e, 2%/100 = 0.02]"},
        },
        .formula1 = "2.74 x d / \xFB" "m * d \xF1" " h, where d = hor. dist.,",
        .formula2 = "  h = change in height, m = takeoff slope",
        .compute = [](Inputs v) -> std::optional<Real> {
            // The height enters with its sign, so the sum can fall below zero within the fields'
            // ranges: D = 100, M = 0.02 and H = -10 give 2 - 10 = -8, which has no real root, and
            // the pass then has no value. With H = 10 the sum is 12 and the speed 274 / 3.46 =
            // 79.10 MPH.
            const std::optional<Real> root = SquareRoot((v[2] * v[0]) + v[1]);
            if (!root) return std::nullopt;
            // The root can be 0, as when slope and height are both 0, so the quotient goes through
            // Divide and not a plain division.
            return Divide(2.74 * v[0], *root);
        },
        .substitution = [](const Values& v) {
            // The values appear in the order of the formula text, slope first, and not in field
            // order. A negative height keeps its own sign after the plus, as in "+ -10.00".
            return "2.74 x " + Two(v[0]) + " / " + "\xFB" + Two(v[2]) + " x " + Two(v[0]) + " + " + Two(v[1]);
        },
        .unit = "MPH",
    };
    return def;
}

// Combines the speeds as the root of the sum of their squares: 40 and 30 MPH give 50, not 70. A
// plain std::sqrt is enough here, as a sum of squares cannot be negative.
const ScreenDef& CombinedSpeedsDef() {
    static const ScreenDef def{
        .title = "Combined Speeds",
        .fields = {
            {.symbol = "S1", .label = {"Slide-To_Stop Speed: ", 10, 3}, .input = {44, 3}, .range = {0, 100},
             .help = "Range: 0 - 100.0 MPH", .unit = "MPH"},
            {.symbol = "S2", .label = {"Speed at END of Skid: ", 10, 5}, .input = {44, 5}, .range = {0, 100},
             .help = "Range: 0 - 100.0 MPH", .unit = "MPH"},
        },
        .formula1 = "\xFB" "Slid-To-Stop Speed + Speed at END of Skid",
        .formula2 = " ",
        .compute = [](Inputs v) -> std::optional<Real> { return std::sqrt((v[0] * v[0]) + (v[1] * v[1])); },
        .substitution = [](const Values& v) { return "\xFB" + Two(v[0]) + " + " + Two(v[1]); },
        .unit = "MPH",
    };
    return def;
}

// The definition carries its own compute and substitution, so the framework needs no step from the
// screen, unlike the scale screens with RunCalcScreenWith.
void SpeedTwoSurfaces(CalcContext& ctx) { RunCalcScreen(ctx, SpeedTwoSurfacesDef()); }
void FreeFall(CalcContext& ctx) { RunCalcScreen(ctx, FreeFallDef()); }

}  // namespace velmar::calc
