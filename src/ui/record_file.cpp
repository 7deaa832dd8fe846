/*
 * Builds one locked write of a record, its journal and the files beside it, and turns a failure
 * into a fatal stop that names the file concerned. Creating and appending both go through Write,
 * which differ in the open mode and in whether a journal entry is given. The list of files beside
 * is made in a callback, because it depends on what the record holds at that moment.
 */
#include "ui/record_file.h"


#include "core/record_block.h"
#include "platform/cp437_unicode.h"
#include "platform/fatal.h"
#include "platform/record_journal.h"

namespace velmar::ui {
namespace {

[[noreturn]] void Fail(int err, const std::string& where, const std::string& kind, const std::string& fileName) {
    throw FatalExit(err, "Runtime error " + std::to_string(err) + " at " + where + " of " + kind + " \"" +
                             fileName + "\"");
}

constexpr const char* kJournalKind = "journal";

void Write(const std::string& fileName, std::string_view block, const std::string& kind, platform::RecordOpen open,
           const BesideRecordFiles& beside, const core::JournalEntry* journal) {
    const std::string header = core::RecordHeader();
    platform::RecordAppend step{.record = {platform::Cp437ToUtf8(fileName)},
                                .header = header,
                                .block = block,
                                .open = open,
                                .beside = {}};
    // AppendRecord reports the failed file by its UTF-8 path, while the message needs the CP437
    // name and the kind; this list leads back from one to the other. The journal is entered first,
    // and the callback adds the rest.
    std::vector<BesideRecordFile> typed;  // the files beside, by their typed names, for a message
    const std::string journalName = platform::JournalPathOf(fileName);
    const platform::SystemPath journalPath{platform::Cp437ToUtf8(journalName)};
    typed.push_back({journalName, {}, kJournalKind});
    step.beside = [&](const platform::RecordBefore& before) {
        std::vector<platform::BesideWrite> files;
        if (beside) {
            for (const BesideRecordFile& f : beside(before)) {
                typed.push_back(f);
                files.push_back({{platform::Cp437ToUtf8(f.fileName)}, f.bytes, f.when, f.append});
            }
        }
        // Without a regular record the caller's files are still written, but the journal is
        // neither extended nor emptied.
        if (!before.regular) return files;
        if (journal) {
            // The caller's entry is const, so a copy takes the time; a time already given is kept.
            core::JournalEntry entry = *journal;
            if (entry.time.empty()) entry.time = platform::UtcNowIso();
            for (platform::BesideWrite& w : platform::JournalBeside(journalPath, before, {entry}, {std::string(block)}))
                files.push_back(std::move(w));
        } else if (open == platform::RecordOpen::kReplace) {
            // A record begun anew begins its journal anew.
            files.push_back({journalPath, {}, platform::BesideWrite::When::kAfterBlock, false});
        }
        return files;
    };
    std::string where, failed;
    const int err = platform::AppendRecord(step, &where, &failed);
    if (err == 0) return;
    // A failed path that matches none of the files beside is put down to the record itself.
    for (const BesideRecordFile& f : typed)
        if (platform::Cp437ToUtf8(f.fileName) == failed) Fail(err, where, f.kind, f.fileName);
    Fail(err, where, kind, fileName);
}

}  // namespace

void CreateRecordFile(const std::string& fileName, const std::string& kind) {
    // An empty block with no journal entry leaves the header alone in the file, and kReplace makes
    // Write empty the journal.
    Write(fileName, {}, kind, platform::RecordOpen::kReplace, {}, nullptr);
}

void AppendRecordBlock(const std::string& fileName, std::string_view block, const std::string& kind,
                       const BesideRecordFiles& beside, const core::JournalEntry& journal) {
    Write(fileName, block, kind, platform::RecordOpen::kExisting, beside, &journal);
}

}  // namespace velmar::ui
