#pragma once
// What a session or case record file must be after any run: the two header lines, then whole
// blocks (a calculation's 6 lines, a deceleration's 13, a damage case's 18), each ending in its
// separator line, every line ended by CR LF.

#include <optional>
#include <string>

namespace velmar::test {

// Nothing when the file is sound, else what is wrong with it.
std::optional<std::string> RecordFault(const std::string& path);

// Nothing when the journal beside the record has one line per block, in order, each naming its
// block's number and the SHA-256 of its bytes, chained to the line before it; else what is wrong.
std::optional<std::string> JournalFault(const std::string& recordPath);

}  // namespace velmar::test
