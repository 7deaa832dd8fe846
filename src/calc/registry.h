#pragma once
// Every calculation screen by its symbol and its name: what it asks for, how it runs full screen,
// and what one pass of it gives for a set of values. The submenus open screens from here by
// symbol and the command line computes them from here by name, so that each screen is defined
// once.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/screen_def.h"

namespace velmar::calc {

struct CalcContext;

// The screens in the order of the submenus.
enum class ScreenId {
    // The speed submenu.
    kSpeedToSlideToStop,
    kSpeedTwoSurfaces,
    kSpeedToSideslip,
    kFreeFall,
    kCombinedSpeeds,
    kVelocityDistanceTime,
    kVelocityRateTime,
    kVelocityAtAnyTime,
    kVelocityAtAnyDistance,
    kDragFactorChart,
    // The time and distance submenu.
    kTimeDistanceToDecelerate,
    kTimeDistanceVelocity,
    kTimeToDecelerate,
    kTimeToAccelerate,
    kDistanceVelocityTime,
    kTimeAtAnySpeed,
    kAccelerationFromStop,
    // The utilities submenu.
    kRadiusOfCurvature,
    kFpsToMph,
    kMphToFps,
    kConversionFormulae,
    kDragFactor,
    kAdFactorSpeedDistance,
    kAdFactorVelocityTime,
    kAdFactorDistanceTime,
    kAccelerationFactor,
    kDecelerationFactor,
    kAdRate,
    // The momentum submenu.
    kMomentumRightAngle,
    kMomentumOblique,
    // The damage submenu and its two menus.
    kFullSize,
    kCompactIntermediate,
    kFrontEngineForeign,
    kFrontWheelDriveForeign,
    kRearEngineForeign,
    kRearImpact,
    kImpactWithPole,
    kStiffness,  // the last: kScreenCount counts from it
};
constexpr std::size_t kScreenCount = static_cast<std::size_t>(ScreenId::kStiffness) + 1;

// A field as the command line and studies read it.
struct ScreenInput {
    std::string symbol;
    std::string label;      // the field's label or prompt as the screen writes it (CP437)
    Real min = 0, max = 0;  // as the field is defined; both 0: any value
    Real preset = 0;
    std::string unit;       // as the label or help line names it; empty where the screen names none
    bool whole = false;     // a count: whole numbers only
};

struct RegisteredScreen {
    ScreenId id{};
    std::string name;   // the title in lower case, each run of other characters than letters and digits one "-"
    std::string title;
    std::string menuEntry;  // the text of the menu entry that opens the screen, blanks included
    // The other names the command line takes: the menu entry's words as name makes a title's,
    // where they differ from name.
    std::vector<std::string> aliases;
    std::vector<ScreenInput> inputs;
    RecordKind record = RecordKind::kCalcBlock;  // what a pass with a value appends to a session record
    // An input that counts how many of the inputs after it the screen reads; -1: none.
    int countInput = -1;
    // What a pass computes: its results' names and units, their values and the texts it writes.
    Calculation calculation;
    std::function<void(CalcContext&)> run;
    // The definition whose form's values are the inputs; none where the screen reads them otherwise.
    const ScreenDef* definition = nullptr;
};

// In the order of the submenus: Screens()[i].id is ScreenId(i).
const std::vector<RegisteredScreen>& Screens();
const RegisteredScreen& ScreenOf(ScreenId id);
// Nothing where no screen has the name (or an alias).
const RegisteredScreen* FindScreen(std::string_view name);
// The screen whose inputs are the fields of this definition; nothing where none is.
const RegisteredScreen* ScreenOfDefinition(const ScreenDef& def);
// Runs the screen full screen.
void RunScreen(CalcContext& ctx, ScreenId id);

// The lower-case name of a title: letters and digits kept, every other run one "-", none at the ends.
std::string ScreenName(const std::string& title);

}  // namespace velmar::calc
