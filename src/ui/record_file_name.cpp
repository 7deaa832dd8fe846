#include "ui/record_file_name.h"

#include "ui/error_line.h"
#include "ui/prompt.h"
#include "ui/screen.h"

namespace velmar::ui {

std::string AskRecordFileName(Ui& ui, const std::string& noNameMessage) {
    ClearScreen(ui);
    std::string name;
    ReadText(ui, 5, 10, 40, "Enter File Name:  ", 1, name);
    if (name.empty()) ShowErrorLine(ui, 13, ui.prompt.errorFore, ui.prompt.errorBack, noNameMessage);
    return name;
}

}  // namespace velmar::ui
