#include "ui/record_file_name.h"

#include "core/record_block.h"
#include "platform/files.h"
#include "ui/error_line.h"
#include "ui/prompt.h"
#include "ui/screen.h"

namespace velmar::ui {

bool IsRecordFile(const std::string& fileName) {
    const std::string header = core::RecordHeader();
    std::string start, where;
    return platform::ReadFileStart(fileName, header.size(), &start, &where) == 0 && start == header;
}

RecordFileChoice AskRecordFileName(Ui& ui, const std::string& noNameMessage) {
    std::string name;
    for (;;) {
        ClearScreen(ui);
        if (!ReadText(ui, 5, 10, 40, "Enter File Name:  ", 1, name)) name.clear();
        if (name.empty()) {
            ShowErrorLine(ui, 13, ui.prompt.ErrorFore, ui.prompt.ErrorBack, noNameMessage);
            return {};
        }
        if (!platform::FileExists(name)) return {name, false};
        // A record is evidence: an old one is emptied only when the user says so, and only a
        // record is added to.
        const bool record = IsRecordFile(name);
        const char answer = record ? ReadLetter(ui, 5, 13, kAppendQuestion, 1, "ARN", 'A')
                                   : ReadLetter(ui, 5, 13, kReplaceQuestion, 1, "RN", 'N');
        if (answer == 'A') return {name, true};
        if (answer == 'R') return {name, false};
    }
}

}  // namespace velmar::ui
