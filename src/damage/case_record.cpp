/*
 * Creates the case record file and appends blocks of results to it through the ui record
 * functions. StartCaseRecord comes first, since it sets the name and the flag that ShowCaseResults
 * goes by.
 */
#include "damage/case_record.h"

#include "damage/crush_computation.h"
#include "ui/record_file.h"
#include "ui/record_file_name.h"

namespace velmar::damage {
namespace {

constexpr const char* kKind = "case record";
constexpr const char* kNoCaseRecordText = "No file name - no case record was started - press any key";

}  // namespace

void StartCaseRecord(ui::Ui& ui, DamageState& state) {
    const std::string name = ui::AskRecordFileName(ui, kNoCaseRecordText);
    state.CaseRecordFileName = name;
    if (name.empty()) return;
    ui::CreateRecordFile(name, kKind);
    state.CaseBlocksRecorded = 0;
    // Set last, once the file exists, so that no block is appended before.
    state.CaseRecordActive = true;
}

void AppendCaseResults(const std::string& fileName, const std::array<std::string, 8>& texts) {
    ui::AppendRecordBlock(fileName, CaseResultsBlock(texts), kKind);
}

}  // namespace velmar::damage
