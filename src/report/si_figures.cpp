#include "report/si_figures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace velmar::report {
namespace {

struct SiUnit {
    const char* names;  // the spellings a record uses, each between bars
    double factor;
    const char* unit;
    int decimals;
};

constexpr double kFoot = 0.3048, kPound = 0.45359237, kPoundForce = 4.4482216152605;
constexpr SiUnit kUnits[] = {
    {"|mph|miles-per=hour|", 1.609344, "km/h", 2},
    {"|ft|feet|foot|", kFoot, "m", 2},
    {"|ft/s|fps|feet-per-second|feet per second|ft/sec|", kFoot, "m/s", 2},
    {"|ft/s/s|ft/s\xC2\xB2|feet per second per second|ft/sec/sec|", kFoot, "m/s\xC2\xB2", 2},
    {"|in|inches|", 0.0254, "m", 3},
    {"|lb|lbs|pounds|", kPound, "kg", 1},
    {"|ft-lb|ft/lb|ft-lbs|foot-pounds|", kFoot * kPoundForce, "J", 1},
    {"|lb/in|", kPoundForce / 0.0254, "N/m", 1},
    {"|lb/in\xC2\xB2|lb/in**2|", kPoundForce / 0.0254 / 0.0254, "N/m\xC2\xB2", 1},
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<std::string> SiFigure(double value, const std::string& unit) {
    if (!std::isfinite(value) || unit.empty()) return std::nullopt;
    const std::string key = "|" + Lower(unit) + "|";
    for (const SiUnit& u : kUnits) {
        if (std::string(u.names).find(key) == std::string::npos) continue;
        const double si = value * u.factor;
        char text[64];
        std::snprintf(text, sizeof text, "%.*f %s", u.decimals, si == 0 ? 0.0 : si, u.unit);
        return std::string(text);
    }
    return std::nullopt;
}

}  // namespace velmar::report
