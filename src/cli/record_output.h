#pragma once
// --record FILE: the blocks a session record or a case record would get, appended to FILE; a file
// that does not exist yet starts with the records' header, written with the blocks in one go.

#include <string>
#include <vector>

#include "core/record_block.h"

namespace velmar::cli {

// The session record's bytes of the blocks of a calculation's pass.
std::string SessionBlocks(const std::vector<core::RecordBlock>& blocks);

// fileName is the system's own, as the command line gave it. A failure ends the command with
// exit status kFileError ("cases.txt: No such file or directory").
void AppendToRecord(const std::string& fileName, const std::string& blocks);

}  // namespace velmar::cli
