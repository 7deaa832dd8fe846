#pragma once
// The journal beside a record ("<record minus extension>.journal"): JSON Lines, one line per block
// of the record, written in the block's locked step. Each line holds the block's labelled inputs
// and results with their units, when it was written, the SHA-256 of the block's bytes as they
// stand in the record, and the SHA-256 of the journal's line before it ("previous", null for the
// first), so that the lines form a chain. Texts here are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmar::core {

inline constexpr int kJournalSchema = 1;

// An input or a result: for a study's input, text is the distribution as typed.
struct JournalValue {
    std::string symbol, label;
    std::optional<double> value;
    std::string text, unit;
    friend bool operator==(const JournalValue&, const JournalValue&) = default;
};

struct JournalHistogram {
    std::vector<double> edges;  // one more than counts
    std::vector<long> counts;
    friend bool operator==(const JournalHistogram&, const JournalHistogram&) = default;
};

struct JournalStudyResult {
    std::string symbol, label, unit;
    double mean = 0, sd = 0, median = 0, low = 0, high = 0;  // low and high: the interval's ends
    long withValue = 0, withoutValue = 0;
    JournalHistogram histogram;
    friend bool operator==(const JournalStudyResult&, const JournalStudyResult&) = default;
};

struct JournalStudy {
    long samples = 0;
    std::uint64_t seed = 0;
    double level = 0;  // percent
    std::vector<JournalStudyResult> results;
    friend bool operator==(const JournalStudy&, const JournalStudy&) = default;
};

struct JournalEntry {
    int block = 0;     // the block's number in the record, from 1
    std::string kind;  // "calc", "decelerate", "study" or "damage"
    std::string title, name;
    std::string time;  // UTC, "2027-01-02T14:03:11Z"
    std::vector<JournalValue> inputs, results;
    std::optional<JournalStudy> study;
    std::optional<std::string> caseNumber, caseFile;
    std::optional<std::string> caseSha256;  // of the case file as it was written with the block
    std::string sha256;  // of the block's lines as the record holds them, CR LF included
    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// The journal's path beside a record's path, given without its extension.
inline std::string JournalPath(const std::string& recordWithoutExtension) { return recordWithoutExtension + ".journal"; }

// One line of the journal, without its line end; previous: the SHA-256 of the line before it, or
// nothing for the first line.
std::string JournalLine(const JournalEntry& entry, const std::optional<std::string>& previous);

// The lines to append, each with its LF, to a journal that holds `before`: they carry on its chain.
std::string JournalLinesAfter(std::string_view before, const std::vector<JournalEntry>& entries);

// The journal's bytes for blocks appended to a record: each entry gets its block's number (after
// the blocks recordBefore holds) and the SHA-256 of its block's bytes. A record that held nothing
// begins its journal anew (replace); otherwise the lines carry on the chain of journalBefore.
struct JournalWrite {
    std::string bytes;
    bool replace = false;
};
JournalWrite JournalForBlocks(std::string_view recordBefore, std::string_view journalBefore,
                              std::vector<JournalEntry> entries, const std::vector<std::string>& blocks);

struct JournalLineRead {
    int lineNumber = 0;
    std::string sha256;  // of the line's bytes, without its line end
    std::optional<JournalEntry> entry;  // nothing: the line is not one Velmar writes
    std::optional<std::string> previous;
    bool chained = true;  // previous names the line before it (or is null on the first line)
    std::string problem;  // why the line cannot be read, or how the chain breaks here
};

struct JournalContents {
    std::vector<JournalLineRead> lines;
    bool chainWhole = true;
};

JournalContents ReadJournal(std::string_view bytes);

}  // namespace velmar::core
