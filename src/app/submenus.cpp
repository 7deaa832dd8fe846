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

struct Entry {
    const char* text;
    Operation open;  // empty: EXIT, which opens nothing
};

template <void (*Screen)(calc::CalcContext&)>
void Calc(App& app) {
    Screen(app.calc);
}

// A calculation screen of the registry, by its name.
Operation Screen(const char* name) {
    return [name](App& app) { calc::RunScreen(app.calc, name); };
}

void Dravik(App& app) { damage::DamageModule(app.ui); }

constexpr int kEntryLength = 60;

// The speed and utilities lists stand on a shaded background and leave three pick-list settings
// changed for the rest of the run.
void ShadeAndChangeSettings(ui::Ui& ui) {
    PaintShadedBackground(ui);
    ui.pickList.rightMarker = '\0';
    ui.pickList.frameStyle = 3;
    ui.pickList.AllowEsc = false;
}

void RunSubmenu(App& app, const std::vector<Entry>& entries, bool shaded) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const Entry& e : entries) texts.emplace_back(e.text);
    ui::ClearScreen(app.ui);
    if (shaded) ShadeAndChangeSettings(app.ui);
    const int count = static_cast<int>(entries.size());
    ui::ShowPickList(app.ui, texts, kEntryLength, count);
    ui::ClearArea(app.ui, 1, 1, 80, 25, ui::kWhite, ui::kBlack);
    // The list ends with Enter or, where Esc is allowed, Esc: both carry out the highlighted entry.
    const int choice = app.ui.pickResults.MenuChoice;
    if (choice >= 1 && choice <= count) {
        const Operation& open = entries[static_cast<std::size_t>(choice - 1)].open;
        if (open) open(app);
    }
}

}  // namespace

void MomentumSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Conservation of Momentum - 90", Screen("conservation-of-momentum-90-degrees")},
                   {"Conservation of Momentum - Oblique", Screen("conservation-of-momentum-oblique")},
                   {"EXIT", nullptr},
               },
               false);
}

void SpeedSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {" Speed to Slide to Stop", Screen("speed-to-slide-to-stop")},
                   {" Speed to Slide to Stop - 2 surfaces", Screen("speed-to-slide-to-stop-two-surfaces")},
                   {" Critical Curve ", Screen("speed-to-sideslip")},
                   {" Fall", Screen("free-fall")},
                   {" Combined Speeds", Screen("combined-speeds")},
                   {" Velocity - Known Distance, Known Time", Screen("velocity-known-distance-known-time")},
                   {" Velocity Gained/Lost", Screen("velocity-ad-rate-and-time-known")},
                   {" Velocity At Any Time", Screen("velocity-at-any-time-ad-rate-initial-v-and-time-known")},
                   {" Velocity At Any Distance", Screen("velocity-at-any-distance-ad-rate-initial-v-and-distance-known")},
                   {" Drag Factor Chart", Screen("drag-factors")},
                   {" EXIT", nullptr},
               },
               true);
}

void DamageSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Dravik", Dravik},
                   {"Speed from Damage", Calc<calc::DamageSpeedMenu>},
                   {"Calculate Stiffness", Screen("determine-stiffness-values")},
                   {"EXIT", nullptr},
               },
               false);
}

void TimeDistanceSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Time and Distance to Decelerate", Screen("time-and-distance-to-decelerate")},
                   {"Time - Known Distance, Known Velocity", Screen("time-known-distance-known-velocity")},
                   {"Time - Decelerate From Known Velocity", Screen("time-to-decelerate-from-one-velocity-to-another")},
                   {"Time - Accelerate From Known Velocity", Screen("time-to-accelerate-from-one-velocity-to-another")},
                   {"Distance - Known Velocity, Known Time", Screen("distance-known-velocity-known-time")},
                   {"Constant Speed", Screen("time-at-any-speed")},
                   {"Accelerate from Stop", Screen("acceleration-from-a-stop")},
                   {"EXIT", nullptr},
               },
               false);
}

void UtilitiesSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {" Radius of Curvature", Screen("radius-of-curvature")},
                   {" Convert FPS to MPH", Screen("feet-per-second-to-miles-per-hour")},
                   {" Convert MPH to FPS ", Screen("miles-per-hour-to-feet-per-second")},
                   {" Conversion Formulae ", Screen("conversions")},
                   {" Compute Drag Factor", Screen("determine-drag-factor")},
                   {" Compute AD Factor: Speed and Distance Known", Screen("acceleration-deceleration-factor-speed-distance")},
                   {" Compute AD Factor: Velocity and Time Known", Screen("acceleration-deceleration-factor-velocity-time")},
                   {" Compute AD Factor: Distance and Time Known", Screen("acceleration-deceleration-factor-distance-time")},
                   {" Compute Acceleration Factor: Vi, Vf, and Time Known", Screen("acceleration-factor")},
                   {" Compute Deceleration Factor: Vi, Vf, and Time Known", Screen("determine-deceleration-factor")},
                   {" Compute AD Rate: AD Factor Known", Screen("compute-acceleration-and-or-deceleration-rate")},
                   {" EXIT", nullptr},
               },
               true);
}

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
