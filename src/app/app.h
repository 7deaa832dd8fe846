#pragma once
// The application context of one run: the user interface and the session record.

#include "calc/framework.h"
#include "calc/result_studies.h"
#include "app/session_record.h"
#include "damage/damage_case.h"
#include "platform/platform.h"
#include "ui/ui.h"

namespace velmar::app {

struct App {
    explicit App(platform::Platform& p) : ui(p), calc{ui, session, &studies} {}
    ui::Ui ui;
    SessionRecord session;
    calc::ResultStudies studies;
    calc::CalcContext calc;
};

// Start-up, the main-menu loop and the exit path. Returns the exit code (0 after QUIT); fatal
// stops arrive as FatalExit. With an opened case (`velmar open CASEFILE`) the damage module
// comes first, that case in its form; its Quit leads to the main menu.
int RunVelmar(platform::Platform& platform, const damage::DamageCase* opened = nullptr);

}  // namespace velmar::app
