#pragma once
// The journal beside a record, written in the record's locked step: read under the lock so that
// its chain carries on from the line another run wrote last.

#include <string>
#include <vector>

#include "core/journal.h"
#include "platform/record_append.h"

namespace velmar::platform {

// "<record minus extension>.journal".
std::string JournalPathOf(const std::string& recordPath);

// The journal's lines for the blocks (their bytes, in order) about to be appended to the record
// whose bytes before are `before`: appended after the blocks, or, when the record held nothing,
// the journal written anew. Nothing for a record that is not a regular file.
std::vector<BesideWrite> JournalBeside(const SystemPath& journal, const RecordBefore& before,
                                       std::vector<core::JournalEntry> entries, const std::vector<std::string>& blocks);

// The time now as the journal writes it: "2027-01-02T14:03:11Z".
std::string UtcNowIso();

}  // namespace velmar::platform
