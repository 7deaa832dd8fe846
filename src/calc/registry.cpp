#include "calc/registry.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include "calc/damage_speed_defs.h"
#include "calc/decel_screen.h"
#include "calc/momentum_defs.h"
#include "calc/reference_tables.h"
#include "calc/scale_screens.h"
#include "calc/screens.h"
#include "calc/speed_defs.h"
#include "calc/stiffness_def.h"
#include "calc/time_distance_defs.h"
#include "calc/utility_defs.h"
#include "calc/velocity_defs.h"

namespace velmar::calc {
namespace {

using Units = std::vector<std::string>;

// The fields as inputs, each with the unit its label or help line names.
std::vector<ScreenInput> InputsOf(const std::vector<FieldDef>& fields, const Units& units) {
    if (units.size() != fields.size()) throw std::logic_error("a unit for each field");
    std::vector<ScreenInput> inputs;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        inputs.push_back({f.symbol, f.label.text, f.min, f.max, f.preset, units[i], false});
    }
    return inputs;
}

std::optional<std::vector<ResultNumber>> PlainNumbers(const ScreenDef& def, const Values& values) {
    const std::optional<Real> value = def.compute(values);
    if (!IsWritable(value)) return std::nullopt;
    return std::vector<ResultNumber>{{"Result", value, def.unit}};
}

// The numbers of a screen's outcome, for screens without a quicker way to them.
std::optional<std::vector<ResultNumber>> NumbersOf(const Outcome& o) {
    if (!o.hasValue) return std::nullopt;
    return o.numbers;
}

RegisteredScreen Named(const std::string& title, std::vector<ScreenInput> inputs, const std::string& name = "") {
    RegisteredScreen s;
    s.title = title;
    s.name = name.empty() ? ScreenName(title) : name;
    s.inputs = std::move(inputs);
    return s;
}

// A plain screen; name given where titles are shared.
RegisteredScreen Plain(const ScreenDef& definition, const Units& units, const std::string& name = "") {
    auto def = std::make_shared<const ScreenDef>(definition);
    RegisteredScreen s = Named(def->title, InputsOf(def->fields, units), name);
    s.run = [def](CalcContext& ctx) { RunCalcScreen(ctx, *def); };
    s.evaluate = [def](const Values& v) { return PlainOutcome(*def, v); };
    s.numbers = [def](const Values& v) { return PlainNumbers(*def, v); };
    return s;
}

// A screen with its own pass: its fields, its full-screen entry and its outcome.
RegisteredScreen Own(const ScreenDef& def, const Units& units, void (*run)(CalcContext&),
                     std::function<Outcome(const Values&)> evaluate, decltype(RegisteredScreen::numbers) numbers = {}) {
    RegisteredScreen s = Named(def.title, InputsOf(def.fields, units));
    s.run = run;
    s.evaluate = std::move(evaluate);
    s.numbers = numbers ? std::move(numbers) : [e = s.evaluate](const Values& v) { return NumbersOf(e(v)); };
    return s;
}

RegisteredScreen Momentum(MomentumDef (*make)(), void (*run)(CalcContext&)) {
    auto def = std::make_shared<const MomentumDef>(make());
    Units units;
    for (const FieldDef& f : def->screen.fields) {
        const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(f.symbol[0])));
        units.emplace_back(kind == 's' ? "MPH" : kind == 'w' ? "lb" : "degrees");
    }
    return Own(def->screen, units, run, [def](const Values& v) { return MomentumOutcome(*def, v); },
               [def](const Values& v) -> std::optional<std::vector<ResultNumber>> {
                   std::vector<ResultNumber> numbers = MomentumNumbers(*def, v);
                   for (const ResultNumber& n : numbers)
                       if (!n.value) return std::nullopt;
                   return numbers;
               });
}

RegisteredScreen Crush(ScreenDef (*make)()) {
    auto def = std::make_shared<const ScreenDef>(make());
    const std::vector<FieldDef> fields = CrushMeasurementFields();
    RegisteredScreen s = Named(def->title, InputsOf(fields, Units(fields.size(), "")));
    s.inputs[0].whole = true;
    s.countInput = 0;
    s.run = [def](CalcContext& ctx) { RunCrushSpeedScreen(ctx, *def); };
    s.evaluate = [def](const Values& v) { return PlainOutcome(*def, Values{AverageCrush(v)}); };
    s.numbers = [def](const Values& v) { return PlainNumbers(*def, Values{AverageCrush(v)}); };
    return s;
}

RegisteredScreen Table(const std::string& title, const std::string& name, void (*run)(CalcContext&),
                       std::vector<std::string> lines) {
    RegisteredScreen s = Named(title, {}, name);
    s.run = run;
    s.evaluate = [lines = std::move(lines)](const Values&) {
        Outcome o;
        o.shown = lines;
        return o;
    };
    return s;
}

std::vector<std::string> ConversionLines() {
    std::vector<std::string> lines;
    for (const ConversionEntry& e : ConversionTable()) {
        std::string line = e.entry;
        line.resize(32, ' ');
        lines.push_back(line + e.factor);
    }
    return lines;
}

std::vector<std::string> DragFactorLines() {
    std::vector<std::string> lines{DragFactorHeading()};
    lines.insert(lines.end(), DragFactorSurfaces().begin(), DragFactorSurfaces().end());
    return lines;
}

std::vector<RegisteredScreen> BuildScreens() {
    const Units rateTimeV0{"ft/s/s", "s", "ft/s"};
    const Units vivft{"ft/s", "ft/s", "ft/s/s"};
    const Units vivfT{"ft/s", "ft/s", "s"};
    std::vector<RegisteredScreen> s;
    // The speed submenu.
    s.push_back(Plain(SpeedToSlideToStopDef(), {"ft", "", ""}));
    s.push_back(Plain(SpeedTwoSurfacesDef(), {"ft", "", "", "ft", "", ""}));
    s.push_back(Plain(SpeedToSideslipDef(), {"ft", ""}));
    s.push_back(Plain(FreeFallDef(), {"ft", "ft", ""}));
    s.push_back(Plain(CombinedSpeedsDef(), {"MPH", "MPH"}));
    s.push_back(Plain(VelocityDistanceTimeDef(), {"ft", "s"}));
    s.push_back(Plain(VelocityRateTimeDef(), {"ft/s/s", "s"}));
    s.push_back(Plain(VelocityAtAnyTimeDef(), rateTimeV0));
    s.push_back(Plain(VelocityAtAnyDistanceDef(), {"ft/s/s", "ft", "ft/s"}));
    s.push_back(Table("Drag Factor Chart", "drag-factors", DragFactorChart, DragFactorLines()));
    // The time and distance submenu.
    s.push_back(Own(DecelerateDef(), {"MPH", "MPH", "s", ""}, TimeDistanceToDecelerate, DecelerateOutcome,
                  DecelerateNumbers));
    s.push_back(Plain(TimeDistanceVelocityDef(), {"ft", "ft/s"}));
    s.push_back(Plain(TimeToDecelerateDef(), vivft));
    s.push_back(Plain(TimeToAccelerateDef(), vivft));
    s.push_back(Plain(DistanceVelocityTimeDef(), {"ft/s", "s"}));
    s.push_back(Own(TimeAtAnySpeedDef(), {"ft", "MPH"}, TimeAtAnySpeed, TimeAtAnySpeedOutcome));
    s.push_back(Own(AccelerationFromStopDef(), {"ft/s/s", "s"}, AccelerationFromStop, AccelerationOutcome));
    // The utilities submenu. Three A/D factor screens share a title: their names add what is known.
    s.push_back(Plain(RadiusOfCurvatureDef(), {"ft", "ft"}));
    s.push_back(Plain(FpsToMphDef(), {"ft/s"}));
    s.push_back(Plain(MphToFpsDef(), {"MPH"}));
    s.push_back(Table("Conversion Formulae", "conversions", ConversionFormulaeList, ConversionLines()));
    s.push_back(Plain(DragFactorDef(), {"", "lb"}));
    s.push_back(Plain(AdFactorSpeedDistanceDef(), {"MPH", "ft"}, "acceleration-deceleration-factor-speed-distance"));
    s.push_back(Plain(AdFactorVelocityTimeDef(), {"ft/s", "s"}, "acceleration-deceleration-factor-velocity-time"));
    s.push_back(Plain(AdFactorDistanceTimeDef(), {"ft", "s"}, "acceleration-deceleration-factor-distance-time"));
    s.push_back(Plain(AccelerationFactorDef(), vivfT));
    s.push_back(Plain(DecelerationFactorDef(), vivfT));
    s.push_back(Plain(AdRateDef(), {""}));
    // The momentum submenu.
    s.push_back(Momentum(MomentumRightAngleDef, MomentumRightAngleScreen));
    s.push_back(Momentum(MomentumObliqueDef, MomentumObliqueScreen));
    // The damage submenu: the crush-speed screens, the pole and the stiffness screen.
    for (ScreenDef (*make)() : {FullSizeDef, CompactIntermediateDef, FrontEngineForeignDef, FrontWheelDriveForeignDef,
                                RearEngineForeignDef, RearImpactDef})
        s.push_back(Crush(make));
    s.push_back(Plain(ImpactWithPoleDef(), {"ft"}));
    s.push_back(Own(StiffnessDef(), {"MPH", "MPH", "in", "lb", "in"}, StiffnessScreen, StiffnessOutcome,
                  StiffnessNumbers));
    return s;
}

}  // namespace

std::string ScreenName(const std::string& title) {
    std::string name;
    bool gap = false;
    for (char c : title) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 128 && std::isalnum(u)) {
            if (gap && !name.empty()) name += '-';
            gap = false;
            name += static_cast<char>(std::tolower(u));
        } else {
            gap = true;
        }
    }
    return name;
}

const std::vector<RegisteredScreen>& Screens() {
    static const std::vector<RegisteredScreen> screens = BuildScreens();
    return screens;
}

const RegisteredScreen* FindScreen(std::string_view name) {
    for (const RegisteredScreen& s : Screens())
        if (s.name == name) return &s;
    return nullptr;
}

void RunScreen(CalcContext& ctx, std::string_view name) {
    const RegisteredScreen* screen = FindScreen(name);
    if (screen == nullptr) throw std::logic_error("no calculation screen named " + std::string(name));
    screen->run(ctx);
}

}  // namespace velmar::calc
