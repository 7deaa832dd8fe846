// "Create an ASCII Session Record": asks for the file name and starts the record under it.
#include <string>

#include "app/app.h"
#include "app/submenus.h"
#include "ui/record_file_name.h"

namespace velmar::app {

const char* const kNoSessionRecordText = "No file name - no session record was started - press any key";

void CreateSessionRecord(App& app) {
    const ui::RecordFileChoice choice = ui::AskRecordFileName(app.ui, kNoSessionRecordText);
    // Without a name nothing is created, and any running record goes on as it is.
    if (choice.name.empty()) return;
    if (choice.append) app.session.ContinueSessionRecord(choice.name);
    else app.session.StartSessionRecord(choice.name);
}

}  // namespace velmar::app
