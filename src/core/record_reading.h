#pragma once
// A session record or a case record read back: its header, its blocks, and the lines that fit
// none of them, by line number. Time and memory grow with the record's blocks alone: lines that
// fit no block are kept as runs of numbers and a bounded list, and a block's lines are views of
// the record's bytes, which must outlive what is read of them.

#include <string>
#include <string_view>
#include <vector>

namespace velmar::core {

enum class BlockKind { Calculation, Deceleration, Damage, Study };

struct RecordedBlock {
    BlockKind kind = BlockKind::Calculation;
    int firstLine = 1;               // counted from 1
    std::vector<std::string_view> lines;  // CP437, without their CR LF, in the record's bytes
    int damageBlocks = 0;  // the damage blocks up to and with this one
};

struct ForeignLine {
    int number = 1;
    std::string text;  // CP437, at most kForeignTextBytes of the line
    bool cut = false;  // the line goes on beyond the text
};

// Lines by their numbers, first to last.
struct LineRange {
    int first = 1, last = 1;
    friend bool operator==(const LineRange&, const LineRange&) = default;
};

// Lines of one kind, kept within bounds whatever the record holds: their count, their runs of
// consecutive numbers up to kMaxRanges (and how many more runs there are).
struct LineRuns {
    std::size_t count = 0;
    std::vector<LineRange> ranges;
    std::size_t moreRanges = 0;
    void add(int line);

private:
    int lastLine_ = 0;
};

constexpr std::size_t kMaxRanges = 300;
constexpr std::size_t kMaxForeignListed = 300;
constexpr std::size_t kForeignTextBytes = 200;

struct RecordContents {
    bool header = false;  // "Summary of Session: " and its rule
    std::vector<RecordedBlock> blocks;
    // Lines that fit no block: every one in the runs, the first kMaxForeignListed with their text.
    LineRuns foreignRuns;
    std::vector<ForeignLine> foreign;
    // Lines that end without CR LF (a bare LF, or none at the end of the file).
    LineRuns withoutCrLf;
};

RecordContents ReadRecord(std::string_view bytes);
// The blocks' lines would outlive a record read from a temporary.
RecordContents ReadRecord(std::string&& bytes) = delete;

// The damage blocks' numbers as the case module counts them: 1 for the first in the record.
int DamageBlockNumber(const RecordContents& record, std::size_t blockIndex);

// The number a damage block appended to a record holding these bytes takes: one more than the
// damage blocks it holds. The files beside a case record's block are named by it, and the report
// pairs them back by DamageBlockNumber, so both count alike.
int NextDamageBlockNumber(std::string_view recordBytes);

}  // namespace velmar::core
