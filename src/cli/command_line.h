#pragma once
// Velmar without a screen: `velmar calc ...` runs a calculation screen's definition on values
// given as arguments, `velmar damage CASEFILE` a damage case from a file. Output is UTF-8 text
// (or JSON); errors are one line on the error stream, "velmar: ...". docs/command-line.md is
// the contract.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace velmar::cli {

// True for the first arguments that name a command of the command line (calc, damage, report).
bool IsCommandLineCommand(std::string_view arg);

// Runs the command; args start with its name ("calc", "damage"); in serves a case file "-".
// Returns the exit status: 0 done, 1 the formula has no value for the inputs, 2 a wrong argument,
// name, symbol, key or value, 3 a file that cannot be read or written (out among them).
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
// The same with nothing on standard input.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command line's part of `velmar --help`.
const char* CommandLineHelp();

}  // namespace velmar::cli
