#pragma once
// The main menu: the shaded main screen, the menu of eight items with its help hook, and the
// loop that carries out the chosen item until QUIT.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/menu.h"
#include "ui/screen.h"

namespace velmar::ui {
struct Ui;
}

namespace velmar::app {

struct App;

// What items 1-6 do: the momentum, speed, damage, time and distance, utilities and DOS
// Operations menus. Tests put their own in.
using MainMenuAction = std::function<void(App&)>;
using MainMenuActions = std::array<MainMenuAction, 6>;
MainMenuActions DefaultMainMenuActions();

// Start-up after the services are up, the main-menu loop and the exit path; `first`, where
// given, runs once before the main menu is first shown. Returns the exit code.
int RunApp(App& app, const MainMenuActions& actions, const MainMenuAction& first = {});

// The shaded screen under the main menu and the speed and utilities lists, in white on blue.
constexpr ui::Colour kBackgroundFore = ui::kWhite;
constexpr ui::Colour kBackgroundBack = ui::kBlue;
void PaintShadedBackground(ui::Ui& ui);
void PaintMainScreen(ui::Ui& ui);
void BuildMainMenu(ui::Ui& ui, ui::MenuDef& menu);
// F1 shows the help of the highlighted item (none for QUIT); every key passes on unchanged.
void MainMenuHelpHook(ui::Ui& ui, std::uint8_t& key, int highlighted, int& retCode);

void ShowHelpWindow(ui::Ui& ui, const std::string& heading, const std::string& line1,
                    const std::string& line2);
// The key that closes the box is left waiting for whatever reads keys next.
void ShowAboutBox(ui::Ui& ui);

}  // namespace velmar::app
