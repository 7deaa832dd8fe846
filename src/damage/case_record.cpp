#include "damage/case_record.h"

#include "core/record_reading.h"
#include "core/sha256.h"
#include "damage/case_file.h"
#include "damage/case_journal.h"
#include "platform/cp437_unicode.h"
#include "damage/crush_computation.h"
#include "platform/beside_record.h"
#include "ui/record_file.h"
#include "ui/record_file_name.h"

namespace velmar::damage {
namespace {

constexpr const char* kKind = "case record";
constexpr const char* kNoCaseRecordText = "No file name - no case record was started - press any key";

std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

void StartCaseRecord(ui::Ui& ui, DamageState& state) {
    const ui::RecordFileChoice choice = ui::AskRecordFileName(ui, kNoCaseRecordText);
    state.CaseRecordFileName = choice.name;
    if (choice.name.empty()) return;
    // An added-to record numbers its next block after its own (AppendCaseResults counts them).
    if (!choice.append) ui::CreateRecordFile(choice.name, kKind);
    state.CaseBlockNumber = 0;
    state.CaseRecordActive = true;
}

void AppendCaseResults(DamageState& state, const CaseResults& results) {
    int number = 0;
    const std::string caseText = CaseFileText(state.Case, state.TypedCoefficients);
    const auto beside = [&](const platform::RecordBefore& before) {
        std::vector<ui::BesideRecordFile> files;
        // A record that is not a regular file (a device) has no places to count.
        if (!before.regular) return files;
        number = core::NextDamageBlockNumber(before.bytes);
        files.push_back({platform::BesideRecordPath(state.CaseRecordFileName, number, ".case"), caseText, "case file"});
        return files;
    };
    // The journal names the case file as it stands beside the record; its number is counted under the lock.
    core::JournalEntry journal = CaseJournalEntry(state.Case, state.TypedCoefficients, results, "");
    const auto besideWithJournal = [&](const platform::RecordBefore& before) {
        std::vector<ui::BesideRecordFile> files = beside(before);
        if (number > 0) {
            journal.caseFile = platform::Cp437ToUtf8(FileNameOf(files.front().fileName));
            journal.caseSha256 = core::Sha256Hex(files.front().bytes);
        }
        return files;
    };
    ui::AppendRecordBlock(state.CaseRecordFileName, CaseResultsBlock(state.ResultTexts), kKind, besideWithJournal, journal);
    state.CaseBlockNumber = number;
}

}  // namespace velmar::damage
