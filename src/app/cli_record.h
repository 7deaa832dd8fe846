#pragma once
// --record FILE: the blocks a session record would get, appended to FILE; a file that does not
// exist yet starts with the session record's header, as creating a session record does.

#include <string>
#include <vector>

#include "calc/outcome.h"

namespace velmar::app::cli {

// fileName is CP437, as Cp437FileName gives it. A failure stops with the session record's own "Runtime error" (FatalExit).
void AppendToRecord(const std::string& fileName, const std::vector<calc::RecordBlock>& blocks);

}  // namespace velmar::app::cli
