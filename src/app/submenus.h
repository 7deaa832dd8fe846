#pragma once
// The six submenus of the main menu and the DOS operations.

namespace velmar::ui {
struct Ui;
}

namespace velmar::app {

struct App;

void MomentumSubmenu(App& app);
void SpeedSubmenu(App& app);
void DamageSubmenu(App& app);
void TimeDistanceSubmenu(App& app);
void UtilitiesSubmenu(App& app);
void DosOperationsSubmenu(App& app);

// The three pick-list settings that the speed and utilities submenus change for the rest of the
// run: no right marker, frame style 3, Esc not allowed.
void ChangePickListSettings(ui::Ui& ui);

void DosShell(App& app);
void CreateSessionRecord(App& app);

// The message shown when "Create an ASCII Session Record" is given no name.
extern const char* const kNoSessionRecordText;

}  // namespace velmar::app
