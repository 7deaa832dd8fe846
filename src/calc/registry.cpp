/*
 * Builds the table of calculation screens on the first call of Screens and answers lookups in it
 * by name, by definition and by id. Register turns each ScreenId into an entry with its inputs,
 * its full-screen run function and its calculation; BuildScreens then adds the id, the menu text
 * and perhaps an alias. Entries stand in ScreenId order, which ScreenOf relies on to index
 * straight into the list. Pointers and references handed out stay valid, because the list is
 * static and is not changed once built.
 */
#include "calc/registry.h"

#include <algorithm>
#include <cctype>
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

// The fields as the command line reads them.
std::vector<ScreenInput> InputsOf(const std::vector<FieldDef>& fields) {
    // The order of the fields is kept, because a calculation reads its values by position: input n
    // here has to be field n of the form.
    std::vector<ScreenInput> inputs;
    for (const FieldDef& f : fields)
        inputs.push_back({f.symbol, f.label.text, f.range.min, f.range.max, f.preset, f.unit, f.whole});
    return inputs;
}

RegisteredScreen Named(const std::string& title, std::vector<ScreenInput> inputs, const std::string& name = "",
                       RecordKind record = RecordKind::kCalcBlock) {
    RegisteredScreen s;
    s.title = title;
    s.record = record;
    // A name passed in replaces the one made from the title, which is how screens that share a
    // title stay apart.
    s.name = name.empty() ? ScreenName(title) : name;
    s.inputs = std::move(inputs);
    return s;
}

// A screen whose form's values are its inputs: its full-screen entry and its calculation.
RegisteredScreen Own(const ScreenDef& def, std::function<void(CalcContext&)> run, Calculation calculation,
                     const std::string& name = "") {
    RegisteredScreen s = Named(def.title, InputsOf(def.fields), name, def.record);
    // The address is kept, not a copy, and ScreenOfDefinition compares it, so def must be the one
    // long-lived object that its function returns on each call.
    s.definition = &def;
    s.run = std::move(run);
    s.calculation = std::move(calculation);
    return s;
}

// A plain screen; name given where titles are shared.
RegisteredScreen Plain(const ScreenDef& def, const std::string& name = "") {
    // The lambda holds def by reference and runs long after this function has returned, so a
    // temporary definition must not be passed here.
    return Own(def, [&def](CalcContext& ctx) { RunCalcScreen(ctx, def); }, PlainCalculation(def), name);
}

RegisteredScreen Momentum(const MomentumDef& def, void (*run)(CalcContext&)) {
    return Own(def.screen, run, MomentumCalculation(def));
}

// The plain screen's value of the average of the measurements.
bool CrushValue(const ScreenDef& def, Inputs measurements, std::span<Real> out) {
    // The average needs a variable of its own: the span on the next line points at it as a list of
    // one input for PlainValue.
    const Real average = AverageCrush(measurements);
    return PlainValue(def, Inputs(&average, 1), out);
}

// The crush measurements are its inputs: the plain calculation takes their average.
RegisteredScreen Crush(const ScreenDef& def) {
    // The inputs are the measurement fields, not those of def, whose formula works on the single
    // average. Its definition is not set, so ScreenOfDefinition does not find a crush screen.
    RegisteredScreen s = Named(def.title, InputsOf(CrushMeasurementFields()), "", def.record);
    s.countInput = 0;
    s.run = [&def](CalcContext& ctx) { RunCrushSpeedScreen(ctx, def); };
    const Calculation plain = PlainCalculation(def);
    s.calculation = {
        .results = plain.results,
        .values = ValuesOf<ScreenDef, CrushValue>(def),
        .texts = [plain](const Values& v, std::span<const Real> values) {
            // The braces make a vector holding one value, the average; parentheses would take the
            // average as a length. The lambda keeps its own copy of plain, which is a local of
            // Crush.
            return plain.texts(Values{AverageCrush(v)}, values);
        },
    };
    return s;
}

RegisteredScreen Table(const std::string& title, const std::string& name, void (*run)(CalcContext&),
                       std::vector<std::string> lines) {
    RegisteredScreen s = Named(title, {}, name, RecordKind::kNone);
    s.run = run;
    // A table has no inputs and computes nothing, so only texts is set, and it returns the same
    // lines whatever it is given. The lines are stored in the function itself and copied into each
    // outcome.
    s.calculation.texts = [lines = std::move(lines)](const Values&, std::span<const Real>) {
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
        // Pads the entry so that the factors line up from the 33rd character; an entry longer than
        // 32 would lose its end.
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

// Every enumerator has its case: the compiler names one that is left out.
RegisteredScreen Register(ScreenId id) {
    // Leave out a default case: with one, the compiler would no longer warn of a missing
    // enumerator.
    switch (id) {
        case ScreenId::kSpeedToSlideToStop: return Plain(SpeedToSlideToStopDef());
        case ScreenId::kSpeedTwoSurfaces: return Plain(SpeedTwoSurfacesDef());
        case ScreenId::kSpeedToSideslip: return Plain(SpeedToSideslipDef());
        case ScreenId::kFreeFall: return Plain(FreeFallDef());
        case ScreenId::kCombinedSpeeds: return Plain(CombinedSpeedsDef());
        case ScreenId::kVelocityDistanceTime: return Plain(VelocityDistanceTimeDef());
        case ScreenId::kVelocityRateTime: return Plain(VelocityRateTimeDef());
        case ScreenId::kVelocityAtAnyTime: return Plain(VelocityAtAnyTimeDef());
        case ScreenId::kVelocityAtAnyDistance: return Plain(VelocityAtAnyDistanceDef());
        case ScreenId::kDragFactorChart:
            return Table("Drag Factor Chart", "drag-factors", DragFactorChart, DragFactorLines());
        case ScreenId::kTimeDistanceToDecelerate:
            // This screen brings a calculation of its own, so it goes through Own directly; Plain
            // would derive one from the definition.
            return Own(DecelerateDef(), TimeDistanceToDecelerate, DecelerateCalculation());
        case ScreenId::kTimeDistanceVelocity: return Plain(TimeDistanceVelocityDef());
        case ScreenId::kTimeToDecelerate: return Plain(TimeToDecelerateDef());
        case ScreenId::kTimeToAccelerate: return Plain(TimeToAccelerateDef());
        case ScreenId::kDistanceVelocityTime: return Plain(DistanceVelocityTimeDef());
        case ScreenId::kTimeAtAnySpeed: return Own(TimeAtAnySpeedDef(), TimeAtAnySpeed, TimeAtAnySpeedCalculation());
        case ScreenId::kAccelerationFromStop:
            return Own(AccelerationFromStopDef(), AccelerationFromStop, AccelerationCalculation());
        case ScreenId::kRadiusOfCurvature: return Plain(RadiusOfCurvatureDef());
        case ScreenId::kFpsToMph: return Plain(FpsToMphDef());
        case ScreenId::kMphToFps: return Plain(MphToFpsDef());
        case ScreenId::kConversionFormulae:
            return Table("Conversion Formulae", "conversions", ConversionFormulaeList, ConversionLines());
        case ScreenId::kDragFactor: return Plain(DragFactorDef());
        // Three A/D factor screens share a title: their names add what is known.
        case ScreenId::kAdFactorSpeedDistance:
            return Plain(AdFactorSpeedDistanceDef(), "acceleration-deceleration-factor-speed-distance");
        case ScreenId::kAdFactorVelocityTime:
            return Plain(AdFactorVelocityTimeDef(), "acceleration-deceleration-factor-velocity-time");
        case ScreenId::kAdFactorDistanceTime:
            return Plain(AdFactorDistanceTimeDef(), "acceleration-deceleration-factor-distance-time");
        case ScreenId::kAccelerationFactor: return Plain(AccelerationFactorDef());
        case ScreenId::kDecelerationFactor: return Plain(DecelerationFactorDef());
        case ScreenId::kAdRate: return Plain(AdRateDef());
        case ScreenId::kMomentumRightAngle: return Momentum(MomentumRightAngleDef(), MomentumRightAngleScreen);
        case ScreenId::kMomentumOblique: return Momentum(MomentumObliqueDef(), MomentumObliqueScreen);
        case ScreenId::kFullSize: return Crush(FullSizeDef());
        case ScreenId::kCompactIntermediate: return Crush(CompactIntermediateDef());
        case ScreenId::kFrontEngineForeign: return Crush(FrontEngineForeignDef());
        case ScreenId::kFrontWheelDriveForeign: return Crush(FrontWheelDriveForeignDef());
        case ScreenId::kRearEngineForeign: return Crush(RearEngineForeignDef());
        case ScreenId::kRearImpact: return Crush(RearImpactDef());
        case ScreenId::kImpactWithPole: return Plain(ImpactWithPoleDef());
        case ScreenId::kStiffness:
            return Own(StiffnessDef(), StiffnessScreen, StiffnessCalculation());
    }
    // Reached only by a number that is no enumerator, such as a cast in BuildScreens if
    // kScreenCount were larger than the list of ids. The exception leaves through the first call
    // of Screens.
    throw std::logic_error("no calculation screen for this symbol");
}

// The entries of the submenus and of the damage speed menus, as they read on the screen.
const char* MenuEntryOf(ScreenId id) {
    // These texts also become lookup names through ScreenName, so rewording one changes what
    // FindScreen accepts. Blanks at the ends do no harm: " Critical Curve " gives
    // "critical-curve".
    switch (id) {
        case ScreenId::kSpeedToSlideToStop: return " Speed to Slide to Stop";
        case ScreenId::kSpeedTwoSurfaces: return " Speed to Slide to Stop - 2 surfaces";
        case ScreenId::kSpeedToSideslip: return " Critical Curve ";
        case ScreenId::kFreeFall: return " Fall";
        case ScreenId::kCombinedSpeeds: return " Combined Speeds";
        case ScreenId::kVelocityDistanceTime: return " Velocity - Known Distance, Known Time";
        case ScreenId::kVelocityRateTime: return " Velocity Gained/Lost";
        case ScreenId::kVelocityAtAnyTime: return " Velocity At Any Time";
        case ScreenId::kVelocityAtAnyDistance: return " Velocity At Any Distance";
        case ScreenId::kDragFactorChart: return " Drag Factor Chart";
        case ScreenId::kTimeDistanceToDecelerate: return "Time and Distance to Decelerate";
        case ScreenId::kTimeDistanceVelocity: return "Time - Known Distance, Known Velocity";
        case ScreenId::kTimeToDecelerate: return "Time - Decelerate From Known Velocity";
        case ScreenId::kTimeToAccelerate: return "Time - Accelerate From Known Velocity";
        case ScreenId::kDistanceVelocityTime: return "Distance - Known Velocity, Known Time";
        case ScreenId::kTimeAtAnySpeed: return "Constant Speed";
        case ScreenId::kAccelerationFromStop: return "Accelerate from Stop";
        case ScreenId::kRadiusOfCurvature: return " Radius of Curvature";
        case ScreenId::kFpsToMph: return " Convert FPS to MPH";
        case ScreenId::kMphToFps: return " Convert MPH to FPS ";
        case ScreenId::kConversionFormulae: return " Conversion Formulae ";
        case ScreenId::kDragFactor: return " Compute Drag Factor";
        case ScreenId::kAdFactorSpeedDistance: return " Compute AD Factor: Speed and Distance Known";
        case ScreenId::kAdFactorVelocityTime: return " Compute AD Factor: Velocity and Time Known";
        case ScreenId::kAdFactorDistanceTime: return " Compute AD Factor: Distance and Time Known";
        case ScreenId::kAccelerationFactor: return " Compute Acceleration Factor: Vi, Vf, and Time Known";
        case ScreenId::kDecelerationFactor: return " Compute Deceleration Factor: Vi, Vf, and Time Known";
        case ScreenId::kAdRate: return " Compute AD Rate: AD Factor Known";
        case ScreenId::kMomentumRightAngle: return "Conservation of Momentum - 90";
        case ScreenId::kMomentumOblique: return "Conservation of Momentum - Oblique";
        case ScreenId::kFullSize: return "Full Size - U.S.";
        case ScreenId::kCompactIntermediate: return "Compacts & Intermediates - U.S.";
        case ScreenId::kFrontEngineForeign: return "Front Engine, Rear Drive - Foreign";
        case ScreenId::kFrontWheelDriveForeign: return "Front Wheel Drive - Foreign";
        case ScreenId::kRearEngineForeign: return "Rear Engine - Foreign";
        case ScreenId::kRearImpact: return "Rear Impacts";
        case ScreenId::kImpactWithPole: return "Rigid Pole Impacts";
        case ScreenId::kStiffness: return "Calculate Stiffness";
    }
    throw std::logic_error("no menu entry for this symbol");
}

std::vector<RegisteredScreen> BuildScreens() {
    std::vector<RegisteredScreen> screens;
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        // The index is the id, so the ids have to run from 0 without gaps up to kScreenCount.
        const auto id = static_cast<ScreenId>(i);
        RegisteredScreen& s = screens.emplace_back(Register(id));
        s.id = id;
        s.menuEntry = MenuEntryOf(id);
        // The alias is added only where the menu text gives another name. The right-angle momentum
        // screen gets "conservation-of-momentum-90" beside its
        // "conservation-of-momentum-90-degrees", while the oblique one reads alike in both places
        // and gets none.
        if (const std::string menuName = ScreenName(s.menuEntry); menuName != s.name) s.aliases.push_back(menuName);
    }
    return screens;
}

}  // namespace

// Lowers the letters and joins the runs of letters and digits with single hyphens. A gap is only
// remembered, and written when another letter or digit follows, so none stands at either end:
// "Full Size - U.S." becomes "full-size-u-s".
std::string ScreenName(const std::string& title) {
    std::string name;
    bool gap = false;
    for (char c : title) {
        // isalnum and tolower need a non-negative value, which a plain char above 127 may not be;
        // the test against 128 also makes CP437 characters count as gaps whatever the locale.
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
    // Built on first use, so the list does not depend on the order in which files initialise their
    // globals. Nothing called while building may call Screens again, directly or through
    // FindScreen.
    static const std::vector<RegisteredScreen> screens = BuildScreens();
    return screens;
}

// The comparison is exact, so the name must already be in ScreenName's form. The first entry in
// ScreenId order wins, by name or alias, which means an earlier screen's alias would hide a later
// screen's equal name. An unknown name gives null.
const RegisteredScreen* FindScreen(std::string_view name) {
    for (const RegisteredScreen& s : Screens())
        if (s.name == name || std::find(s.aliases.begin(), s.aliases.end(), name) != s.aliases.end()) return &s;
    return nullptr;
}

// Compares addresses, not contents: a copy of a definition is not found and gives null.
const RegisteredScreen* ScreenOfDefinition(const ScreenDef& def) {
    for (const RegisteredScreen& s : Screens())
        if (s.definition == &def) return &s;
    return nullptr;
}

// The index is not checked, so id must be a real enumerator.
const RegisteredScreen& ScreenOf(ScreenId id) { return Screens()[static_cast<std::size_t>(id)]; }

void RunScreen(CalcContext& ctx, ScreenId id) { ScreenOf(id).run(ctx); }

}  // namespace velmar::calc
