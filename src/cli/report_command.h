#pragma once
// `velmar report RECORD [-o FILE]`: a session record or a case record as a PDF.

#include <iosfwd>
#include <string>
#include <vector>

namespace velmar::cli {

// args: what follows "report". Throws cli::CommandError: 2 for wrong arguments, 3 for a file
// that cannot be read or written. Says on out where the report went.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace velmar::cli
