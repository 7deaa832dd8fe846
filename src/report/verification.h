#pragma once
// Each block of a record checked against its line in the journal beside the record: its bytes'
// SHA-256 against the one Velmar wrote, and the journal's chain.

#include <string>
#include <string_view>
#include <vector>

#include "core/journal.h"
#include "core/record_reading.h"

namespace velmar::report {

struct BlockCheck {
    enum class State { kMatches, kChanged, kNoLine };
    State state = State::kNoLine;
    const core::JournalEntry* entry = nullptr;  // the journal's line for the block, where there is one
};

struct RecordCheck {
    bool journal = false;  // a journal was found beside the record
    std::vector<BlockCheck> blocks;  // one per block of the record
    bool chainWhole = true;
    std::vector<std::string> chainBreaks;  // "line 3: ..."
    std::vector<int> linesWithoutBlock;     // journal lines naming a block the record lacks
};

// journal: nothing where there is none beside the record.
RecordCheck CheckRecord(std::string_view recordBytes, const core::RecordContents& record,
                        const core::JournalContents* journal);

// "2027-01-02 14:03 UTC" for the journal's "2027-01-02T14:03:11Z"; the text as it is otherwise.
std::string JournalTimeText(const std::string& iso);

}  // namespace velmar::report
