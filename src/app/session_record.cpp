/*
 * Keeps the running record as a file name and an active flag, and leaves the file work to the ui
 * record functions.
 */
#include "app/session_record.h"

#include "ui/record_file.h"

namespace velmar::app {
namespace {

constexpr const char* kKind = "session record";

}  // namespace

void SessionRecord::StartSessionRecord(const std::string& fileName) {
    // Comes before the members change, so a creation that throws leaves them as they were.
    ui::CreateRecordFile(fileName, kKind);
    SessionFileName = fileName;
    SessionActive = true;
}

void SessionRecord::ContinueSessionRecord(const std::string& fileName) {
    SessionFileName = fileName;
    SessionActive = true;
}

void SessionRecord::AppendBlock(const std::string& fileName, const core::RecordBlock& block) {
    ui::AppendRecordBlock(fileName, core::RecordBlockLines(block), kKind, {}, journalOf(block));
}

}  // namespace velmar::app
