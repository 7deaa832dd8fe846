#pragma once
// `velmar calc`: the calculation screens without a screen.

#include <string>
#include <vector>

#include "cli/support.h"

namespace velmar::cli {

// args: what follows "calc". Throws CommandError for bad arguments and formulas without value.
CommandOutput RunCalcCommand(const std::vector<std::string>& args);

}  // namespace velmar::cli
