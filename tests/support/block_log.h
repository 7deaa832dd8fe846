#pragma once
// A session log for calculation-screen tests: keeps every block a screen appends, in order.

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "calc/session_log.h"

namespace velmar::test {

class BlockLog : public calc::SessionLog {
public:
    bool isActive = false;
    std::vector<std::array<std::string, 6>> calcBlocks;  // title, formula 1 and 2, subst, result, unit
    std::vector<core::DecelBlock> decelBlocks;
    std::vector<core::StudyBlock> studyBlocks;
    std::vector<char> order;  // 'c', 'd', 's' as the blocks arrived
    std::vector<core::JournalEntry> journal;  // what the journal would get for each block
    // Called as each block arrives, e.g. to look at the screen at that moment.
    std::function<void()> onAppend;

    bool active() const override { return isActive; }
    void append(const core::RecordBlock& block) override {
        journal.push_back(journalOf(block));
        if (const auto* b = std::get_if<core::CalcBlock>(&block)) {
            calcBlocks.push_back({b->title, b->formula1, b->formula2, b->substitution, b->result, b->unit});
            order.push_back('c');
        } else if (const auto* s = std::get_if<core::StudyBlock>(&block)) {
            studyBlocks.push_back(*s);
            order.push_back('s');
        } else {
            decelBlocks.push_back(std::get<core::DecelBlock>(block));
            order.push_back('d');
        }
        if (onAppend) onAppend();
    }
};

}  // namespace velmar::test
