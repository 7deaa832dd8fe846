// "Create an ASCII Session Record": asks for the file name and starts the record under it.
#include <string>

#include "app/app.h"
#include "app/submenus.h"
#include "ui/popup.h"
#include "ui/prompt.h"
#include "ui/screen.h"

namespace velmar::app {

const char* const kNoSessionRecordText = "No file name - no session record was started - press any key";

void CreateSessionRecord(App& app) {
    ui::ClearScreen(app.ui);
    std::string name;
    ui::ReadText(app.ui, 5, 10, 40, "Enter File Name:  ", 1, name);
    if (name.empty()) {
        // Nothing to create: say so and leave any running record as it is.
        std::string line(kNoSessionRecordText);
        const std::size_t pad = (80 - line.size()) / 2;
        line = std::string(pad, ' ') + line;
        line.resize(80, ' ');
        ui::MessageLine(app.ui, 1, 13, app.ui.prompt.errorFore, app.ui.prompt.errorBack, line);
        return;
    }
    app.session.StartSessionRecord(name);
}

}  // namespace velmar::app
