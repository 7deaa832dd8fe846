// "Speed to Slide to Stop": the speed from the length of a skid to a stop.
#include "calc/guarded_math.h"
#include "calc/screens.h"

namespace velmar::calc {
namespace {

ScreenDef Definition() {
    ScreenDef def;
    def.title = "Speed to Slide to Stop";
    def.fields = {
        {"D", {"Distance of Skid [xxxx.x]: ", 10, 3}, 44, 3, 0, 1000, 0, "Range: 0 - 9999.0 ft"},
        {"F", {"Coefficient of Friction [x.xx]: ", 10, 5}, 44, 5, 0, 2, 0, ""},
        {"B", {"Percentage of Braking [x.xx]:", 10, 7}, 44, 7, 0, 1, 1,
         "1.00 indicates full braking all wheels"},
    };
    def.formula1 = "5.5 \xFB" "distance x friction x braking";
    def.formula2 = "";
    def.compute = [](const Values& v) -> std::optional<Real> {
        auto root = SquareRoot((v[0] * v[1]) * v[2]);
        if (!root) return std::nullopt;
        return 5.5 * *root;
    };
    def.substitution = [](const Values& v) {
        return "5.5 \xFB" + Two(v[0]) + " x " + Two(v[1]) + " x " + Two(v[2]);
    };
    def.unit = "MPH";
    return def;
}

}  // namespace

void SpeedToSlideToStop(CalcContext& ctx) {
    RunCalcScreen(ctx, Definition());
}

}  // namespace velmar::calc
