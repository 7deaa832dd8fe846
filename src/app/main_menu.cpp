/*
 * Shows the main menu in a loop and carries out the chosen item until QUIT. Each pass repaints the
 * background, builds a fresh menu definition and waits for a choice; items 1 to 6 go to the
 * actions handed in, while About and QUIT are handled here. While the menu is up, its key hook
 * answers F1 with the help of the highlighted item. The session record is switched off at the
 * start and again at QUIT, and a missing math library ends the loop with a FatalExit.
 */
#include "app/main_menu.h"

#include "app/app.h"
#include "ui/screen.h"
#include "ui/cp437.h"
#include "late_libraries/late_library.h"
#include "platform/fatal.h"

namespace velmar::app {
namespace {

// Both numbers are positions in kItems counted from 1. Adding or moving an item means changing
// these, kHelp and the size of MainMenuActions together.
constexpr int kQuitItem = 8;
constexpr int kAboutItem = 7;

struct HelpText {
    const char* heading;
    const char* line1;
    const char* line2;
};

// In the order of kItems, whose first seven items it covers; QUIT has no entry, and the hook
// relies on this table being shorter.
constexpr HelpText kHelp[] = {
    {"- Conservation of Momentum -",
     "Select this option to handle momentum problems along any orientation.",
     "Includes calculations to handle 90 degree, straight, or oblique collisions."},
    {"- Speed Calculations -",
     "Select this option to provide speed calculations from a wide VARiety of",
     "data sources.  Special attention is paid to the interpretation of skidmarks."},
    {"- Speeds from Damage -",
     "Select this option to run a damage-only version of the CRASH program",
     "or to obtain speed estimates from damage."},
    {"- Time/Distance/Energy Calculations -",
     "Select this option to focus on calculations time and distance, as well as",
     "energy calculations from a Variety of sources."},
    {"- Utilities -",
     "Select this option to handle standard equations, conversions, acceleration ",
     "and decleration factor problems."},
    {"- DOS Operations -",
     "Provides access to DOS environment, as well as setting up and, ",
     "maintaining ASCII files.  Run this option to keep a session record."},
    {"About", "       If you don't know what ABOUT means why are you here?", ""},
};

constexpr const char* kItems[] = {
    "  Conservation of Linear Momentum",
    "  Speed/Velocity Calculations",
    "  Speeds from Damage",
    "  Time/Distance/Energy Calculations",
    "  Utilities",
    "  DOS Operations",
    "  About",
    "  QUIT",
};

void LeaveToStartupScreen(ui::Ui& ui) {
    ui::RestoreStartupScreen(ui);
    ui::ClearScreen(ui);
    ui::MoveCursor(ui, 1, 5);
    ui::PresentScreen(ui);
}

}  // namespace

void PaintShadedBackground(ui::Ui& ui) {
    // Rows 1 to 22 get the shade character and rows 23 to 25 are cleared in the same colours, so
    // the two calls cover the 80 by 25 screen between them.
    ui::FillArea(ui, 1, 1, 80, 22, kBackgroundFore, kBackgroundBack, ui::glyph::kShadeMedium);
    ui::ClearArea(ui, 1, 23, 80, 25, kBackgroundFore, kBackgroundBack);
}

void PaintMainScreen(ui::Ui& ui) {
    PaintShadedBackground(ui);
    ui::WriteCentred(ui, 2, kBackgroundFore, kBackgroundBack, "Press F1 for menu help");
}

void BuildMainMenu(ui::Ui& ui, ui::MenuDef& menu) {
    ui::HideCursor(ui);
    // Comes before the assignments below, which would otherwise be lost to the reset; fields not
    // set here keep what the reset gives them.
    ui::ResetMenuDef(ui, menu);
    menu.Title1 = "Velmar 2.4 - Main Menu";
    menu.Title2 = "Accident Reconstruction Calculator";
    for (std::size_t i = 0; i < std::size(kItems); ++i) menu.Items[i] = kItems[i];
    menu.ItemCount = static_cast<int>(std::size(kItems));
    menu.Columns = 1;
    menu.PickKeys = ui::PickKeyStyle::kHotLetters;
    menu.LeftColumn = 0;
    menu.TopRow = 4;
    menu.MenuFrame = ui::MenuFrameStyle::kTopLine;
    menu.HighFore = ui::kWhite;
    menu.HighBack = ui::kBlue;
    menu.NormalFore = ui::kLightGrey;
    menu.NormalBack = ui::kRed;
    menu.BorderFore = ui::kCyan;
    menu.Margin = 5;
    // Esc is not accepted, which leaves the QUIT item as the menu's way out of the program.
    menu.AllowEsc = false;
    // Holds ui by reference, so the menu must not outlive it. In RunApp the menu lasts for one
    // pass and ui belongs to the App.
    menu.KeyHook = [&ui](std::uint8_t& key, int highlighted, int& retCode) {
        MainMenuHelpHook(ui, key, highlighted, retCode);
    };
}

void MainMenuHelpHook(ui::Ui& ui, std::uint8_t& key, int highlighted, int& /*retCode*/) {
    if (key != ui::key::kF1) return;
    // Highlighted counts from 1: item 3 reads kHelp[2], the damage text, while item 8 is above the
    // table's size of 7 and shows nothing.
    if (highlighted < 1 || highlighted > static_cast<int>(std::size(kHelp))) return;
    const HelpText& h = kHelp[highlighted - 1];
    ShowHelpWindow(ui, h.heading, h.line1, h.line2);
}

namespace {

// libm is loaded once the first screen is up, not before it (docs/performance.md), and before
// anything computes: a library that cannot be loaded stops the program here with its message,
// never inside a calculation or a study's threads, which could not say it.
void RequireMathLibrary() {
    if (auto missing = late_libraries::MissingLibrary("a calculation", {late_libraries::LateLibrary::Math}))
        throw FatalExit(3, *missing);
}

}  // namespace

int RunApp(App& app, const MainMenuActions& actions, const MainMenuAction& first) {
    ui::Ui& ui = app.ui;
    bool quitRequested = false;
    app.session.StopSessionRecord();
    ui::ClearScreen(ui);
    if (first) {
        // The opened case computes before the menu loop reaches its own check, so the library is
        // needed here already.
        RequireMathLibrary();
        first(app);
    }

    while (!quitRequested) {
        PaintMainScreen(ui);
        int choice = 1;
        int retCode = 0;
        // Built anew on each pass, so nothing a previous showing changed in the definition carries
        // over.
        ui::MenuDef menu;
        BuildMainMenu(ui, menu);
        ui::ShowMenu(ui, menu, true, choice, retCode);
        RequireMathLibrary();
        // With six actions, choices 1 to 6 map to indexes 0 to 5. An empty action does nothing,
        // and a choice that matches no branch just shows the menu again.
        if (choice >= 1 && choice <= static_cast<int>(actions.size())) {
            if (const MainMenuAction& action = actions[static_cast<std::size_t>(choice - 1)]) action(app);
        } else if (choice == kAboutItem) {
            ShowAboutBox(ui);
        } else if (choice == kQuitItem) {
            quitRequested = true;
            app.session.StopSessionRecord();
        }
    }

    LeaveToStartupScreen(ui);
    return 0;
}

}  // namespace velmar::app
