#pragma once
// A session record or a case record read back: its header, its blocks, and every line that fits
// none of them, by line number.

#include <string>
#include <string_view>
#include <vector>

namespace velmar::core {

enum class BlockKind { Calculation, Deceleration, Damage, Study };

struct RecordedBlock {
    BlockKind kind = BlockKind::Calculation;
    int firstLine = 1;               // counted from 1
    std::vector<std::string> lines;  // CP437, without their CR LF
};

struct ForeignLine {
    int number = 1;
    std::string text;  // CP437
};

struct RecordContents {
    bool header = false;  // "Summary of Session: " and its rule
    std::vector<RecordedBlock> blocks;
    std::vector<ForeignLine> foreign;
    // Lines that end without CR LF (a bare LF, or none at the end of the file), by number.
    std::vector<int> withoutCrLf;
};

RecordContents ReadRecord(std::string_view bytes);

// The damage blocks' numbers as the case module counts them: 1 for the first in the record.
int DamageBlockNumber(const RecordContents& record, std::size_t blockIndex);

// The number a damage block appended to a record holding these bytes takes: one more than the
// damage blocks it holds. The files beside a case record's block are named by it, and the report
// pairs them back by DamageBlockNumber, so both count alike.
int NextDamageBlockNumber(std::string_view recordBytes);

}  // namespace velmar::core
