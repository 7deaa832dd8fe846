// "Exit to DOS": the command interpreter, run with the terminal in its normal mode.
#include <optional>
#include <string>

#include "app/app.h"
#include "app/submenus.h"
#include "ui/screen.h"

namespace velmar::app {
namespace {

// COMSPEC names the interpreter; where it is not set (or empty), the user's SHELL, else /bin/sh.
std::string CommandInterpreter(platform::Platform& platform) {
    for (const char* name : {"COMSPEC", "SHELL"}) {
        std::optional<std::string> value = platform.environment(name);
        if (value && !value->empty()) return *value;
    }
    return "/bin/sh";
}

}  // namespace

void DosShell(App& app) {
    ui::ClearScreen(app.ui);
    app.ui.platform.runCommandInterpreter("DOS SHELL: Type EXIT to return to program...",
                                          CommandInterpreter(app.ui.platform));
}

}  // namespace velmar::app
