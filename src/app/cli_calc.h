#pragma once
// `velmar calc`: the calculation screens without a screen.

#include <iosfwd>
#include <string>
#include <vector>

namespace velmar::app::cli {

// args: what follows "calc". Throws CommandError for bad arguments and formulas without value.
int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace velmar::app::cli
