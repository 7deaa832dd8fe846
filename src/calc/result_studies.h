#pragma once
// F5 at a result window: the study window for the screen whose result is on show. The studies
// keep, for the rest of the run, what was typed for each screen, and hold the block the user
// asked to record until the calculation's own block has been appended.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/registry.h"
#include "core/journal.h"
#include "core/record_block.h"

namespace velmar::calc {

class ResultStudies {
public:
    // The pass about to show its result: the screen and the values it computed with; until
    // withdrawn, F5 at the result window studies them.
    void offer(const RegisteredScreen& screen, const Values& values);
    void withdraw() { screen_ = nullptr; }
    bool offered() const { return screen_ != nullptr; }
    // Runs the study window for the offered pass (askRecord: a session record is active).
    void run(CalcContext& ctx);
    // Appends the study the user asked to record, once the calculation's block is written.
    void appendPending(SessionLog& session);

private:
    const RegisteredScreen* screen_ = nullptr;
    Values values_;
    std::map<std::string, std::vector<std::string>> typed_;  // by screen name
    std::optional<core::StudyBlock> pending_;
    std::optional<core::JournalEntry> pendingJournal_;
};

}  // namespace velmar::calc
