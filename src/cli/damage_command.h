#pragma once
// `velmar damage CASEFILE`: a two-vehicle case from a file of `key = value` lines, computed as
// the damage module computes it.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/support.h"
#include "damage/damage_case.h"

namespace velmar::cli {

// args: what follows "damage"; in is read for the case file "-". Throws CommandError for bad
// arguments, malformed lines and files that cannot be read or written.
CommandOutput RunDamageCommand(const std::vector<std::string>& args, std::istream& in);

// `velmar open CASEFILE`: the case read and checked as `velmar damage` reads it, for the damage
// module's form, which holds one value per field (no ranges, no uncertainties) and no typed
// coefficients. args: what follows "open". Throws CommandError as RunDamageCommand does; help
// set: the usage was asked for, and nothing is read.
damage::DamageCase ReadCaseToOpen(const std::vector<std::string>& args, bool& help);
const char* OpenUsage();

}  // namespace velmar::cli
