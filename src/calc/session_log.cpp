/*
 * Takes a block's journal entry from the function given to setPass, or from BlockEntry when none
 * is set.
 */
#include "calc/session_log.h"

#include "calc/journal_entry.h"

namespace velmar::calc {

core::JournalEntry SessionLog::journalOf(const core::RecordBlock& block) const {
    return pass_ ? pass_(block) : BlockEntry(block);
}

}  // namespace velmar::calc
