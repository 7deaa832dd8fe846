#include "ui/record_file_name.h"

#include "platform/files.h"
#include "ui/error_line.h"
#include "ui/prompt.h"
#include "ui/screen.h"

namespace velmar::ui {

std::string AskRecordFileName(Ui& ui, const std::string& noNameMessage) {
    std::string name;
    for (;;) {
        ClearScreen(ui);
        if (!ReadText(ui, 5, 10, 40, "Enter File Name:  ", 1, name)) name.clear();
        if (name.empty()) {
            ShowErrorLine(ui, 13, ui.prompt.ErrorFore, ui.prompt.ErrorBack, noNameMessage);
            return name;
        }
        if (!platform::FileExists(name)) return name;
        // A record is evidence: an old one is emptied only when the user says so.
        bool replace = false;
        ReadYesNo(ui, 5, 13, kReplaceQuestion, 1, replace);
        if (replace) return name;
    }
}

}  // namespace velmar::ui
