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

// One line of a submenu with what it opens. The text and the operation stay together, so
// reordering a list cannot pair a line with the wrong operation.
struct Entry {
    std::string text;
    Operation open;  // empty: EXIT, which opens nothing
};

// Turns a screen function that takes a CalcContext into one that takes the App, as Operation
// requires. The screen is a template argument, so each use is a plain function with nothing
// captured.
template <void (*Screen)(calc::CalcContext&)>
void Calc(App& app) {
    Screen(app.calc);
}

// A calculation screen of the registry, under its menu entry.
Entry Screen(calc::ScreenId id) {
    // The id is captured by value because the lambda runs long after this call has returned. The
    // text comes from the same registry entry, so the line and the screen it opens agree.
    return {calc::ScreenOf(id).menuEntry, [id](App& app) { calc::RunScreen(app.calc, id); }};
}

// Opens the module without a case; RunVelmar is the caller that passes one.
void Dravik(App& app) { damage::DamageModule(app.ui); }

constexpr int kEntryLength = 60;

// The speed and utilities lists stand on a shaded background.
void ShadeAndChangeSettings(ui::Ui& ui) {
    // Runs after RunSubmenu has cleared the screen, since the clearing would wipe the shade, and
    // before the list is shown, so that the list is drawn with the changed settings.
    PaintShadedBackground(ui);
    ChangePickListSettings(ui);
}

// Shows one list, carries out at most one entry and returns, which brings the user back to the
// main menu and not to this list. The entries are built by the caller for this call and live until
// it returns, so the reference to the chosen operation stays valid while it runs.
void RunSubmenu(App& app, const std::vector<Entry>& entries, bool shaded) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    // The pick list takes bare texts, so they are copied in entry order; its choice number can
    // then index entries directly.
    for (const Entry& e : entries) texts.push_back(e.text);
    ui::ClearScreen(app.ui);
    if (shaded) ShadeAndChangeSettings(app.ui);
    const int count = static_cast<int>(entries.size());
    ui::ShowPickList(app.ui, texts, kEntryLength, count);
    // Wipes the list and any shade in white on black, so the operation starts on an empty screen.
    ui::ClearArea(app.ui, 1, 1, 80, 25, ui::kWhite, ui::kBlack);
    // The list ends with Enter or, where Esc is allowed, Esc: both carry out the highlighted entry.
    const int choice = app.ui.pickResults.MenuChoice;
    // The choice counts from 1, and a number outside the list opens nothing. In the speed list of
    // 11 entries, 1 opens index 0, slide to stop, and 11 reaches index 10, EXIT.
    if (choice >= 1 && choice <= count) {
        const Operation& open = entries[static_cast<std::size_t>(choice - 1)].open;
        // EXIT is written with nullptr, which makes an empty function; calling it would throw
        // std::bad_function_call, hence the test.
        if (open) open(app);
    }
}

}  // namespace

// Writes to the settings held in ui and nothing here puts them back. The other four submenus set
// none of their own, so they take whatever stands when they open.
void ChangePickListSettings(ui::Ui& ui) {
    ui.pickList.RightMarker = '\0';
    ui.pickList.FrameStyle = 3;
    ui.pickList.AllowEsc = false;
}

void MomentumSubmenu(App& app) {
    RunSubmenu(app,
               {
                   Screen(calc::ScreenId::kMomentumRightAngle),
                   Screen(calc::ScreenId::kMomentumOblique),
                   {"EXIT", nullptr},
               },
               false);
}

void SpeedSubmenu(App& app) {
    RunSubmenu(app,
               {
                   Screen(calc::ScreenId::kSpeedToSlideToStop),
                   Screen(calc::ScreenId::kSpeedTwoSurfaces),
                   Screen(calc::ScreenId::kSpeedToSideslip),
                   Screen(calc::ScreenId::kFreeFall),
                   Screen(calc::ScreenId::kCombinedSpeeds),
                   Screen(calc::ScreenId::kVelocityDistanceTime),
                   Screen(calc::ScreenId::kVelocityRateTime),
                   Screen(calc::ScreenId::kVelocityAtAnyTime),
                   Screen(calc::ScreenId::kVelocityAtAnyDistance),
                   Screen(calc::ScreenId::kDragFactorChart),
                   {" EXIT", nullptr},
               },
               true);
}

void DamageSubmenu(App& app) {
    // Mixes three kinds of entry: a module with its own function, a menu adapted by Calc and a
    // registry screen. RunSubmenu treats them alike because each ends up as an Operation.
    RunSubmenu(app,
               {
                   {"Dravik", Dravik},
                   {"Speed from Damage", Calc<calc::DamageSpeedMenu>},
                   Screen(calc::ScreenId::kStiffness),
                   {"EXIT", nullptr},
               },
               false);
}

void TimeDistanceSubmenu(App& app) {
    RunSubmenu(app,
               {
                   Screen(calc::ScreenId::kTimeDistanceToDecelerate),
                   Screen(calc::ScreenId::kTimeDistanceVelocity),
                   Screen(calc::ScreenId::kTimeToDecelerate),
                   Screen(calc::ScreenId::kTimeToAccelerate),
                   Screen(calc::ScreenId::kDistanceVelocityTime),
                   Screen(calc::ScreenId::kTimeAtAnySpeed),
                   Screen(calc::ScreenId::kAccelerationFromStop),
                   {"EXIT", nullptr},
               },
               false);
}

void UtilitiesSubmenu(App& app) {
    // Eleven screens and then EXIT as number 12. An entry can be added or moved without touching
    // any number, since the count comes from the list itself.
    RunSubmenu(app,
               {
                   Screen(calc::ScreenId::kRadiusOfCurvature),
                   Screen(calc::ScreenId::kFpsToMph),
                   Screen(calc::ScreenId::kMphToFps),
                   Screen(calc::ScreenId::kConversionFormulae),
                   Screen(calc::ScreenId::kDragFactor),
                   Screen(calc::ScreenId::kAdFactorSpeedDistance),
                   Screen(calc::ScreenId::kAdFactorVelocityTime),
                   Screen(calc::ScreenId::kAdFactorDistanceTime),
                   Screen(calc::ScreenId::kAccelerationFactor),
                   Screen(calc::ScreenId::kDecelerationFactor),
                   Screen(calc::ScreenId::kAdRate),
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
