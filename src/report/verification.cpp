/*
 * Compares a record's bytes, block by block, with the hashes its journal holds. A first pass over
 * the journal pairs entries with blocks and gathers problems; a second hashes each paired block's
 * lines as they stand in the bytes. The result points into the journal, which must outlive it.
 */
#include "report/verification.h"

#include "core/sha256.h"

namespace velmar::report {
namespace {

// Where each line of the bytes begins, and the end as the start of the line after the last.
std::vector<std::size_t> LineStarts(std::string_view bytes) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1))
        starts.push_back(at + 1);
    // Closes a last line that has no newline: "a\nb" gives 0, 2, 3, while "a\n" already ends at 2.
    if (starts.back() != bytes.size()) starts.push_back(bytes.size());
    return starts;
}

}  // namespace

RecordCheck CheckRecord(std::string_view recordBytes, const core::RecordContents& record,
                        const core::JournalContents* journal) {
    RecordCheck check;
    check.blocks.resize(record.blocks.size());
    if (!journal) return check;
    check.journal = true;
    check.chainWhole = journal->chainWhole;
    for (const core::JournalLineRead& line : journal->lines) {
        // A line with a problem is not skipped: its entry, if it has one, still counts for its
        // block.
        if (!line.problem.empty()) check.chainBreaks.push_back("line " + std::to_string(line.lineNumber) + ": " + line.problem);
        if (!line.entry) continue;
        // Block numbers start at 1; a 0 wraps to a huge index and so fails the range check.
        const auto index = static_cast<std::size_t>(line.entry->block - 1);
        if (index >= check.blocks.size()) {
            check.linesWithoutBlock.push_back(line.lineNumber);
            continue;
        }
        check.blocks[index].entry = &*line.entry;  // the last line for a block counts
    }
    const std::vector<std::size_t> starts = LineStarts(recordBytes);
    for (std::size_t i = 0; i < record.blocks.size(); ++i) {
        BlockCheck& b = check.blocks[i];
        if (!b.entry) continue;
        const core::RecordedBlock& block = record.blocks[i];
        const auto first = static_cast<std::size_t>(block.firstLine - 1);
        const std::size_t last = first + block.lines.size();
        std::string_view bytes;
        if (last < starts.size()) bytes = recordBytes.substr(starts[first], starts[last] - starts[first]);
        b.state = core::Sha256Hex(bytes) == b.entry->sha256 ? BlockCheck::State::kMatches : BlockCheck::State::kChanged;
    }
    return check;
}

std::string JournalTimeText(const std::string& iso) {
    // Sixteen characters reach through the minutes.
    if (iso.size() < 16 || iso[10] != 'T') return iso;
    return iso.substr(0, 10) + " " + iso.substr(11, 5) + " UTC";
}

}  // namespace velmar::report
