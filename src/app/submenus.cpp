// The six submenus of the main menu: a pick list of fixed entries, each opening one operation.
#include "app/submenus.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "calc/screens.h"
#include "damage/damage_module.h"
#include "ui/cp437.h"
#include "ui/picklist.h"
#include "ui/screen.h"

namespace velmar::app {
namespace {

using Operation = void (*)(App&);

struct Entry {
    const char* text;
    Operation open;  // nullptr: EXIT, which opens nothing
};

template <void (*Screen)(calc::CalcContext&)>
void Calc(App& app) {
    Screen(app.calc);
}

void Dravik(App& app) { damage::DamageModule(app.ui); }

constexpr int kEntryLength = 60;

// The speed and utilities lists stand on a shaded background and leave three pick-list settings
// changed for the rest of the run.
void ShadeAndChangeSettings(ui::Ui& ui) {
    ui::FillArea(ui, 1, 1, 80, 22, 15, 1, ui::glyph::kShadeMedium);
    ui::ClearArea(ui, 1, 23, 80, 25, 15, 1);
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
    ui::ClearArea(app.ui, 1, 1, 80, 25, 15, 0);
    // The list ends with Enter or, where Esc is allowed, Esc: both carry out the highlighted entry.
    const int choice = app.ui.pickResults.MenuChoice;
    if (choice >= 1 && choice <= count) {
        Operation open = entries[static_cast<std::size_t>(choice - 1)].open;
        if (open != nullptr) open(app);
    }
}

}  // namespace

void MomentumSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Conservation of Momentum - 90", Calc<calc::MomentumRightAngleScreen>},
                   {"Conservation of Momentum - Oblique", Calc<calc::MomentumObliqueScreen>},
                   {"EXIT", nullptr},
               },
               false);
}

void SpeedSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {" Speed to Slide to Stop", Calc<calc::SpeedToSlideToStop>},
                   {" Speed to Slide to Stop - 2 surfaces", Calc<calc::SpeedTwoSurfaces>},
                   {" Critical Curve ", Calc<calc::SpeedToSideslip>},
                   {" Fall", Calc<calc::FreeFall>},
                   {" Combined Speeds", Calc<calc::CombinedSpeeds>},
                   {" Velocity - Known Distance, Known Time", Calc<calc::VelocityDistanceTime>},
                   {" Velocity Gained/Lost", Calc<calc::VelocityRateTime>},
                   {" Velocity At Any Time", Calc<calc::VelocityAtAnyTime>},
                   {" Velocity At Any Distance", Calc<calc::VelocityAtAnyDistance>},
                   {" Drag Factor Chart", Calc<calc::DragFactorChart>},
                   {" EXIT", nullptr},
               },
               true);
}

void DamageSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Dravik", Dravik},
                   {"Speed from Damage", Calc<calc::DamageSpeedMenu>},
                   {"Calculate Stiffness", Calc<calc::StiffnessScreen>},
                   {"EXIT", nullptr},
               },
               false);
}

void TimeDistanceSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {"Time and Distance to Decelerate", Calc<calc::TimeDistanceToDecelerate>},
                   {"Time - Known Distance, Known Velocity", Calc<calc::TimeDistanceVelocity>},
                   {"Time - Decelerate From Known Velocity", Calc<calc::TimeToDecelerate>},
                   {"Time - Accelerate From Known Velocity", Calc<calc::TimeToAccelerate>},
                   {"Distance - Known Velocity, Known Time", Calc<calc::DistanceVelocityTime>},
                   {"Constant Speed", Calc<calc::TimeAtAnySpeed>},
                   {"Accelerate from Stop", Calc<calc::AccelerationFromStop>},
                   {"EXIT", nullptr},
               },
               false);
}

void UtilitiesSubmenu(App& app) {
    RunSubmenu(app,
               {
                   {" Radius of Curvature", Calc<calc::RadiusOfCurvature>},
                   {" Convert FPS to MPH", Calc<calc::FpsToMph>},
                   {" Convert MPH to FPS ", Calc<calc::MphToFps>},
                   {" Conversion Formulae ", Calc<calc::ConversionFormulaeList>},
                   {" Compute Drag Factor", Calc<calc::DragFactor>},
                   {" Compute AD Factor: Speed and Distance Known", Calc<calc::AdFactorSpeedDistance>},
                   {" Compute AD Factor: Velocity and Time Known", Calc<calc::AdFactorVelocityTime>},
                   {" Compute AD Factor: Distance and Time Known", Calc<calc::AdFactorDistanceTime>},
                   {" Compute Acceleration Factor: Vi, Vf, and Time Known", Calc<calc::AccelerationFactor>},
                   {" Compute Deceleration Factor: Vi, Vf, and Time Known", Calc<calc::DecelerationFactor>},
                   {" Compute AD Rate: AD Factor Known", Calc<calc::AdRate>},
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
