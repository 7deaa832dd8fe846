// The six submenus of the main menu: a pick list of fixed entries, each opening one operation.
#include "app/submenus.h"

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_menu.h"
#include "calc/registry.h"
#include "calc/screens.h"
#include "damage/damage_module.h"
#include "ui/cp437.h"
#include "ui/picklist.h"
#include "ui/screen.h"

namespace velmar::app {
namespace {

using Operation = std::function<void(App&)>;

// One line of a submenu and what it opens; the position in the list ties the two together.
struct Entry {
    const char* text;
    Operation open;  // empty: EXIT, which opens nothing
};

// The screen function is a template argument, so each use yields a plain function that takes an
// App and fits Operation. It passes on the App's calculation context.
template <void (*Screen)(calc::CalcContext&)>
void Calc(App& app) {
    Screen(app.calc);
}

// A calculation screen of the registry.
Operation Screen(calc::ScreenId id) {
    // The id is captured by value, because the returned Operation is called long after this
    // function has ended.
    return [id](App& app) { calc::RunScreen(app.calc, id); };
}

// Adapts the damage module to Operation; it needs the user interface only, not the calculation
// context.
void Dravik(App& app) { damage::DamageModule(app.ui); }

// Passed with every submenu's list. The longest texts here, the two ending in "Vi, Vf, and Time
// Known", have 52 characters and so stay within it.
constexpr int kEntryLength = 60;

// The speed and utilities lists stand on a shaded background.
void ShadeAndChangeSettings(ui::Ui& ui) {
    // Both steps come before the list is shown, which then stands on the shade and uses the
    // changed settings.
    PaintShadedBackground(ui);
    ChangePickListSettings(ui);
}

// Shows the entries once and carries out one of them, then returns to the caller; there is no loop
// here, so the main menu comes up again after each operation. An unshaded submenu leaves the
// pick-list settings as it finds them, which includes any change made by a shaded one before it.
void RunSubmenu(App& app, const std::vector<Entry>& entries, bool shaded) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    // Copies the texts in entry order, so that the number chosen in the list also finds the
    // operation.
    for (const Entry& e : entries) texts.emplace_back(e.text);
    ui::ClearScreen(app.ui);
    if (shaded) ShadeAndChangeSettings(app.ui);
    const int count = static_cast<int>(entries.size());
    ui::ShowPickList(app.ui, texts, kEntryLength, count);
    // Wipes the list and the shade before the operation draws its own screen.
    ui::ClearArea(app.ui, 1, 1, 80, 25, ui::kWhite, ui::kBlack);
    // The list ends with Enter or, where Esc is allowed, Esc: both carry out the highlighted entry.
    const int choice = app.ui.pickResults.MenuChoice;
    // Choices count from 1: in the utilities list, choice 1 opens entries[0] and choice 12 is EXIT
    // in entries[11]. A number outside the list opens nothing.
    if (choice >= 1 && choice <= count) {
        const Operation& open = entries[static_cast<std::size_t>(choice - 1)].open;
        // Calling an empty Operation would throw; for EXIT the test fails and the submenu simply
        // returns. The entries are a temporary of the calling submenu, which lives until
        // RunSubmenu returns, so the reference stays valid while the operation runs.
        if (open) open(app);
    }
}

}  // namespace

// Nothing in RunSubmenu puts these back, and the conversion list restores only the settings that
// it changes itself, so later lists keep them.
void ChangePickListSettings(ui::Ui& ui) {
    ui.pickList.RightMarker = '\0';
    ui.pickList.FrameStyle = 3;
    ui.pickList.AllowEsc = false;
}

void MomentumSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Conservation of Momentum - 90", Screen(calc::ScreenId::kMomentumRightAngle)},
                   {"Conservation of Momentum - Oblique", Screen(calc::ScreenId::kMomentumOblique)},
                   {"EXIT", nullptr},
               },
               false);
}

// Shaded, so opening this submenu also changes the pick-list settings, even when EXIT is chosen.
void SpeedSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {" Speed to Slide to Stop", Screen(calc::ScreenId::kSpeedToSlideToStop)},
                   {" Speed to Slide to Stop - 2 surfaces", Screen(calc::ScreenId::kSpeedTwoSurfaces)},
                   {" Critical Curve ", Screen(calc::ScreenId::kSpeedToSideslip)},
                   {" Fall", Screen(calc::ScreenId::kFreeFall)},
                   {" Combined Speeds", Screen(calc::ScreenId::kCombinedSpeeds)},
                   {" Velocity - Known Distance, Known Time", Screen(calc::ScreenId::kVelocityDistanceTime)},
                   {" Velocity Gained/Lost", Screen(calc::ScreenId::kVelocityRateTime)},
                   {" Velocity At Any Time", Screen(calc::ScreenId::kVelocityAtAnyTime)},
                   {" Velocity At Any Distance", Screen(calc::ScreenId::kVelocityAtAnyDistance)},
                   {" Drag Factor Chart", Screen(calc::ScreenId::kDragFactorChart)},
                   {" EXIT", nullptr},
               },
               true);
}

// Mixes the three ways to fill an entry: a plain function, an instance of Calc for a menu without
// a screen id here, and a registry screen.
void DamageSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Dravik", Dravik},
                   {"Speed from Damage", Calc<calc::DamageSpeedMenu>},
                   {"Calculate Stiffness", Screen(calc::ScreenId::kStiffness)},
                   {"EXIT", nullptr},
               },
               false);
}

void TimeDistanceSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Time and Distance to Decelerate", Screen(calc::ScreenId::kTimeDistanceToDecelerate)},
                   {"Time - Known Distance, Known Velocity", Screen(calc::ScreenId::kTimeDistanceVelocity)},
                   {"Time - Decelerate From Known Velocity", Screen(calc::ScreenId::kTimeToDecelerate)},
                   {"Time - Accelerate From Known Velocity", Screen(calc::ScreenId::kTimeToAccelerate)},
                   {"Distance - Known Velocity, Known Time", Screen(calc::ScreenId::kDistanceVelocityTime)},
                   {"Constant Speed", Screen(calc::ScreenId::kTimeAtAnySpeed)},
                   {"Accelerate from Stop", Screen(calc::ScreenId::kAccelerationFromStop)},
                   {"EXIT", nullptr},
               },
               false);
}

// A new entry needs its text and its operation in the same row; the count passed to the list
// follows from the number of rows.
void UtilitiesSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {" Radius of Curvature", Screen(calc::ScreenId::kRadiusOfCurvature)},
                   {" Convert FPS to MPH", Screen(calc::ScreenId::kFpsToMph)},
                   {" Convert MPH to FPS ", Screen(calc::ScreenId::kMphToFps)},
                   {" Conversion Formulae ", Screen(calc::ScreenId::kConversionFormulae)},
                   {" Compute Drag Factor", Screen(calc::ScreenId::kDragFactor)},
                   {" Compute AD Factor: Speed and Distance Known", Screen(calc::ScreenId::kAdFactorSpeedDistance)},
                   {" Compute AD Factor: Velocity and Time Known", Screen(calc::ScreenId::kAdFactorVelocityTime)},
                   {" Compute AD Factor: Distance and Time Known", Screen(calc::ScreenId::kAdFactorDistanceTime)},
                   {" Compute Acceleration Factor: Vi, Vf, and Time Known", Screen(calc::ScreenId::kAccelerationFactor)},
                   {" Compute Deceleration Factor: Vi, Vf, and Time Known", Screen(calc::ScreenId::kDecelerationFactor)},
                   {" Compute AD Rate: AD Factor Known", Screen(calc::ScreenId::kAdRate)},
                   {" EXIT", nullptr},
               },
               true);
}

// Both operations already take an App, so they go into the entries without an adapter.
void DosOperationsSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Exit to DOS", DosShell},
                   {"Create an ASCII Session Record", CreateSessionRecord},
                   {"EXIT", nullptr},
               },
               false);
}

}  // namespace velmar::app
