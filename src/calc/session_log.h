#pragma once
// What a calculation screen needs of the session record, which the application owns.

#include <functional>

#include "core/journal.h"
#include "core/record_block.h"

namespace velmar::calc {

class SessionLog {
public:
    virtual ~SessionLog() = default;
    virtual bool active() const = 0;
    virtual void append(const core::RecordBlock& block) = 0;

    // What the journal says of the blocks a pass appends: its inputs and results, where the pass
    // on show knows them; none: each block's kind and title alone.
    using PassJournal = std::function<core::JournalEntry(const core::RecordBlock&)>;
    void setPass(PassJournal pass) { pass_ = std::move(pass); }
    // The journal's entry for the block about to be appended.
    core::JournalEntry journalOf(const core::RecordBlock& block) const;

private:
    PassJournal pass_;
};

}  // namespace velmar::calc
