// "Speed to Slide to Stop": the speed from the length of a skid to a stop.
#include "calc/guarded_math.h"
#include "calc/screens.h"
#include "calc/speed_defs.h"

namespace velmar::calc {

const ScreenDef& SpeedToSlideToStopDef() {
    static const ScreenDef def = [] {
        ScreenDef d;
        d.title = "Speed to Slide to Stop";
        d.fields = {
            {"D", {"Distance of Skid [xxxx.x]: ", 10, 3}, 44, 3, 0, 1000, 0, "Range: 0 - 9999.0 ft"},
            {"F", {"Coefficient of Friction [x.xx]: ", 10, 5}, 44, 5, 0, 2, 0, ""},
            {"B", {"Percentage of Braking [x.xx]:", 10, 7}, 44, 7, 0, 1, 1,
             "1.00 indicates full braking all wheels"},
        };
        d.formula1 = "5.5 \xFB" "distance x friction x braking";
        d.formula2 = "";
        d.compute = [](const Values& v) -> std::optional<Real> {
            auto root = SquareRoot((v[0] * v[1]) * v[2]);
            if (!root) return std::nullopt;
            return 5.5 * *root;
        };
        d.substitution = [](const Values& v) {
            return "5.5 \xFB" + Two(v[0]) + " x " + Two(v[1]) + " x " + Two(v[2]);
        };
        d.unit = "MPH";
        return d;
    }();
    return def;
}

void SpeedToSlideToStop(CalcContext& ctx) {
    RunCalcScreen(ctx, SpeedToSlideToStopDef());
}

}  // namespace velmar::calc
