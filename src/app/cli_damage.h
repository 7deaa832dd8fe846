#pragma once
// `velmar damage CASEFILE`: a two-vehicle case from a file of `key = value` lines, computed as
// the damage module computes it.

#include <iosfwd>
#include <string>
#include <vector>

namespace velmar::app::cli {

// args: what follows "damage". Throws CommandError for bad arguments and malformed lines.
int RunDamageCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace velmar::app::cli
