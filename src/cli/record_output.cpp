/*
 * Appends blocks to a record file in one step, together with the files that belong beside it. The
 * blocks' bytes are joined into one append, and a callback handed to platform::AppendRecord works
 * out the companion files from the record as it stood before. That callback asks the caller's
 * function first, then puts a case file's name and hash into the journal entries, and adds the
 * journal's own write last. CaseBesideRecord makes such a caller's function.
 */
#include "cli/record_output.h"

#include "cli/support.h"
#include "core/record_reading.h"
#include "core/sha256.h"
#include "platform/beside_record.h"
#include "platform/record_journal.h"

namespace velmar::cli {

void AppendToRecord(const std::string& fileName, const std::vector<JournaledBlock>& blocks,
                    const std::function<std::vector<platform::BesideWrite>(const platform::RecordBefore&)>& beside) {
    // With no blocks the record is not touched, so no file holding just a header is made.
    if (blocks.empty()) return;
    const std::string header = core::RecordHeader();
    std::string bytes;
    std::vector<std::string> each;
    std::vector<core::JournalEntry> entries;
    const std::string now = platform::UtcNowIso();
    for (const JournaledBlock& b : blocks) {
        bytes += b.bytes;
        each.push_back(b.bytes);
        entries.push_back(b.journal);
        if (entries.back().time.empty()) entries.back().time = now;
    }
    const platform::SystemPath journal{platform::JournalPathOf(fileName)};
    const platform::RecordAppend step{
        .record = {fileName},
        .header = header,
        .block = bytes,
        .open = platform::RecordOpen::kCreateIfMissing,
        .beside = [&](const platform::RecordBefore& before) {
            std::vector<platform::BesideWrite> files = beside ? beside(before) : std::vector<platform::BesideWrite>{};
            // A damage block's line names the case file written beside it.
            for (const platform::BesideWrite& f : files)
                for (core::JournalEntry& e : entries)
                    if (e.kind == "damage" && !e.caseFile && f.path.name.ends_with(".case")) {
                        // Keeps what follows the last slash: "dir/cases-2.case" gives
                        // "cases-2.case". Without a slash, npos + 1 wraps to 0 and the whole name
                        // stays.
                        e.caseFile = f.path.name.substr(f.path.name.find_last_of('/') + 1);
                        e.caseSha256 = core::Sha256Hex(f.bytes);
                    }
            // Must follow the loop above, so that the journal lines are built from entries that
            // already carry the case file's name and hash.
            for (platform::BesideWrite& w : platform::JournalBeside(journal, before, entries, each)) files.push_back(std::move(w));
            return files;
        }};
    std::string where, failed;
    if (const int err = platform::AppendRecord(step, &where, &failed); err != 0) FileFailure(failed, err);
}

std::function<std::vector<platform::BesideWrite>(const platform::RecordBefore&)> CaseBesideRecord(
    const std::string& fileName, const std::string& caseText) {
    // Captures copies, because the returned function is called after the arguments may be gone.
    return [fileName, caseText](const platform::RecordBefore& before) {
        std::vector<platform::BesideWrite> files;
        if (!before.regular) return files;  // a device has no places to count
        const int number = core::NextDamageBlockNumber(before.bytes);
        files.push_back({{platform::BesideRecordPath(fileName, number, ".case")}, caseText});
        return files;
    };
}

}  // namespace velmar::cli
