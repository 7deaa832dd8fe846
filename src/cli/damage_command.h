#pragma once
// `velmar damage CASEFILE`: a two-vehicle case from a file of `key = value` lines, computed as
// the damage module computes it.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/support.h"

namespace velmar::cli {

// args: what follows "damage"; in is read for the case file "-". Throws CommandError for bad
// arguments, malformed lines and files that cannot be read or written.
CommandOutput RunDamageCommand(const std::vector<std::string>& args, std::istream& in);

}  // namespace velmar::cli
