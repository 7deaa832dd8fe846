// "Speed to Slide to Stop": the speed from the length of a skid to a stop.
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/speed_defs.h"

namespace velmar::calc {

const ScreenDef& SpeedToSlideToStopDef() {
    // Built on the first call and shared by later callers, who get a reference to the same object.
    // The indices in both lambdas follow the order of the fields: v[0] D, v[1] F, v[2] B. The
    // literal of formula1 is split after \xFB because the "d" of "distance" is a hex digit and
    // would be read into the escape.
    static const ScreenDef def{
        .title = "Speed to Slide to Stop",
        .fields = {
            {.symbol = "D", .label = {"Distance of Skid [xxxx.x]: ", 10, 3}, .input = {44, 3}, .range = {0, 1000},
             .help = "Range: 0 - 9999.0 ft", .unit = "ft"},
            {.symbol = "F", .label = {"Coefficient of Friction [x.xx]: ", 10, 5}, .input = {44, 5}, .range = {0, 2}},
            {.symbol = "B", .label = {"Percentage of Braking [x.xx]:", 10, 7}, .input = {44, 7}, .range = {0, 1},
             .preset = 1, .help = "1.00 indicates full braking all wheels"},
        },
        .formula1 = "5.5 \xFB" "distance x friction x braking",
        .formula2 = "",
        .compute = [](Inputs v) -> std::optional<Real> {
            // 100 ft at friction 0.7 and full braking 1: the root of 70 is 8.367, times 5.5 gives
            // 46.02 MPH.
            const std::optional<Real> root = SquareRoot((v[0] * v[1]) * v[2]);
            if (!root) return std::nullopt;
            return 5.5 * *root;
        },
        .substitution = [](const Values& v) {
            return "5.5 \xFB" + Two(v[0]) + " x " + Two(v[1]) + " x " + Two(v[2]);
        },
        .unit = "MPH",
    };
    return def;
}

void SpeedToSlideToStop(CalcContext& ctx) {
    RunCalcScreen(ctx, SpeedToSlideToStopDef());
}

}  // namespace velmar::calc
