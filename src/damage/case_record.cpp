#include "damage/case_record.h"

#include "damage/crush_computation.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "ui/record_file.h"
#include "ui/record_file_name.h"

namespace velmar::damage {
namespace {

constexpr const char* kKind = "case record";
constexpr const char* kNoCaseRecordText = "No file name - no case record was started - press any key";
// A record read back to count its blocks; a case record of this size holds some 900,000 blocks.
constexpr std::size_t kLargestRecord = std::size_t{1} << 28;

// The results blocks that the record holds: each begins with its title line.
int CaseBlocksIn(const std::string& fileName) {
    std::string bytes, where;
    if (const int err = platform::ReadWholeFile(fileName, &bytes, &where, kLargestRecord); err != 0)
        throw FatalExit(err, "Runtime error " + std::to_string(err) + " at " + where + " of " + kKind + " \"" +
                                 fileName + "\"");
    const std::string title = "\r\nDravik Results\r\n";
    int blocks = 0;
    for (std::size_t at = bytes.find(title); at != std::string::npos; at = bytes.find(title, at + 1)) ++blocks;
    return blocks;
}

}  // namespace

void StartCaseRecord(ui::Ui& ui, DamageState& state) {
    const ui::RecordFileChoice choice = ui::AskRecordFileName(ui, kNoCaseRecordText);
    state.CaseRecordFileName = choice.name;
    if (choice.name.empty()) return;
    if (choice.append) {
        // The next block's case and picture take the numbers after the record's own blocks.
        state.CaseBlocksRecorded = CaseBlocksIn(choice.name);
    } else {
        ui::CreateRecordFile(choice.name, kKind);
        state.CaseBlocksRecorded = 0;
    }
    state.CaseRecordActive = true;
}

void AppendCaseResults(const std::string& fileName, const std::array<std::string, 8>& texts) {
    ui::AppendRecordBlock(fileName, CaseResultsBlock(texts), kKind);
}

}  // namespace velmar::damage
