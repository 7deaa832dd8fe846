#pragma once
// --record FILE: the blocks a session record would get, appended to FILE; a file that does not
// exist yet starts with the session record's header, as creating a session record does.

#include <string>
#include <vector>

#include "calc/outcome.h"

namespace velmar::app::cli {

// The name of a file given as an argument (the system's UTF-8) as the CP437 name that record
// files take; refuses a name that CP437 cannot write.
std::string RecordFileName(const std::string& systemName);

// fileName as RecordFileName gives it. A failure stops with the session record's own "Runtime error" (FatalExit).
void AppendToRecord(const std::string& fileName, const std::vector<calc::RecordBlock>& blocks);

}  // namespace velmar::app::cli
