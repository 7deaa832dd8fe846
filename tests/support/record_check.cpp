/*
 * Checks a session record and its journal on disk, and returns the first fault as text or nothing.
 * RecordFault works on the raw bytes: header, then line ends, then blocks cut at their separator
 * lines and matched against a table of kinds. JournalFault takes the blocks as core::ReadRecord
 * splits them and compares each with the journal line at the same position. Neither calls the
 * other, so a test that wants both checks has to make both calls.
 */
#include "support/record_check.h"

#include <filesystem>
#include <vector>

#include "core/journal.h"
#include "core/record_reading.h"
#include "core/sha256.h"
#include "platform/record_journal.h"
#include "support/file_bytes.h"

namespace velmar::test {
namespace {

struct BlockKind {
    const char* firstLine;  // the start of the block's first line
    std::size_t lines;  // 0: as many as its figures take
};

// The line counts include the closing separator.
constexpr BlockKind kBlocks[] = {{"Program: ", 6}, {"Initial:  ", 13}, {"Dravik Results", 18}, {"Study: ", 0}};

}  // namespace

std::optional<std::string> RecordFault(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) return "cannot be read";
    const std::string bytes = Slurp(path);
    const std::string header = "Summary of Session: \r\n" + std::string(49, '=') + " \r\n";
    // A file shorter than the header, even an empty one, compares unequal and ends here.
    if (bytes.compare(0, header.size(), header) != 0) return "no header";

    std::vector<std::string> lines;
    std::size_t pos = header.size();
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) return "a line without CR LF at the end";
        std::string line = bytes.substr(pos, end - pos);
        // The search above stops at CR LF pairs, so a lone CR or LF stays inside the line:
        // "a\nb\r\n" gives "a\nb".
        if (line.find_first_of("\r\n") != std::string::npos) return "a stray CR or LF in line " + line;
        lines.push_back(std::move(line));
        pos = end + 2;
    }

    const std::string separator = std::string(48, '=') + " ";
    std::size_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != separator) continue;
        // With start 0 and the separator at index 5, the length is 6, a calculation's.
        const std::size_t length = i - start + 1;
        const BlockKind* kind = nullptr;
        for (const BlockKind& k : kBlocks)
            if (lines[start].rfind(k.firstLine, 0) == 0) kind = &k;
        // Two separators in a row end here too, as the second is then its block's first line.
        if (kind == nullptr) return "a block that begins \"" + lines[start] + "\"";
        if (kind->lines != 0 && length != kind->lines)
            return "a block of " + std::to_string(length) + " lines that begins \"" + lines[start] + "\"";
        start = i + 1;
    }
    // A file of the header alone passes, with both sides 0.
    if (start != lines.size()) return "a partial block at the end";
    return std::nullopt;
}

std::optional<std::string> JournalFault(const std::string& recordPath) {
    const std::string journalPath = platform::JournalPathOf(recordPath);
    if (!std::filesystem::is_regular_file(journalPath)) return "no journal " + journalPath;
    const std::string recordBytes = Slurp(recordPath);
    const core::RecordContents record = core::ReadRecord(recordBytes);
    const core::JournalContents journal = core::ReadJournal(Slurp(journalPath));
    // Equal counts keep blocks[i] below within range.
    if (journal.lines.size() != record.blocks.size())
        return std::to_string(journal.lines.size()) + " journal lines for " + std::to_string(record.blocks.size()) + " blocks";
    for (std::size_t i = 0; i < journal.lines.size(); ++i) {
        const core::JournalLineRead& line = journal.lines[i];
        const std::string where = "journal line " + std::to_string(line.lineNumber) + ": ";
        // Must come before the checks below, which dereference the entry.
        if (!line.entry || !line.chained) return where + line.problem;
        if (line.entry->block != static_cast<int>(i + 1)) return where + "block " + std::to_string(line.entry->block);
        std::string bytes;
        // The hash covers the line ends, so each line gets its CR LF back first.
        for (const std::string_view l : record.blocks[i].lines) (bytes += l) += "\r\n";
        if (line.entry->sha256 != core::Sha256Hex(bytes)) return where + "not the SHA-256 of its block";
    }
    return std::nullopt;
}

}  // namespace velmar::test
