#include "damage/case_record.h"

#include "damage/crush_computation.h"
#include "ui/popup.h"
#include "ui/prompt.h"
#include "ui/record_file.h"
#include "ui/screen.h"

namespace velmar::damage {
namespace {

constexpr const char* kKind = "case record";
constexpr const char* kNoCaseRecordText = "No file name - no case record was started - press any key";

}  // namespace

void StartCaseRecord(ui::Ui& ui, DamageState& state) {
    ui::ClearScreen(ui);
    std::string name;
    ui::ReadText(ui, 5, 10, 40, "Enter File Name:  ", 1, name);
    state.CaseRecordFileName = name;
    if (name.empty()) {
        std::string line(kNoCaseRecordText);
        line.insert(0, (80 - line.size()) / 2, ' ');
        line.resize(80, ' ');
        ui::MessageLine(ui, 1, 13, ui.prompt.errorFore, ui.prompt.errorBack, line);
        return;
    }
    ui::CreateRecordFile(name, kKind);
    state.PicturesSaved = 0;
    state.CaseRecordActive = true;
}

void AppendCaseResults(const std::string& fileName, const std::array<std::string, 8>& texts) {
    ui::AppendRecordBlock(fileName, CaseResultsBlock(texts), kKind);
}

}  // namespace velmar::damage
