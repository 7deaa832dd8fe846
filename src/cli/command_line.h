#pragma once
// Velmar without a screen: `velmar calc ...` runs a calculation screen's definition on values
// given as arguments, `velmar damage CASEFILE` a damage case from a file. Output is UTF-8 text
// (or JSON); errors are one line on the error stream, "velmar: ...". docs/command-line.md is
// the contract.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "damage/damage_case.h"

namespace velmar::cli {

// True for the first arguments that name a command of the command line (calc, damage, report).
bool IsCommandLineCommand(std::string_view arg);

// Runs the command; args start with its name ("calc", "damage"); in serves a case file "-".
// Returns the exit status: 0 done, 1 the formula has no value for the inputs, 2 a wrong argument,
// name, symbol, key or value, 3 a file that cannot be read or written (out among them).
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
// The same with nothing on standard input.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What the environment gives the command line (main reads it): VELMAR_UNITS, si or screen, as
// --units is for calc and damage where the arguments do not say.
struct CommandEnvironment {
    std::optional<std::string> units;
};
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   const CommandEnvironment& environment);

// `velmar open CASEFILE` as main needs it before it takes the screen: the case to open, or,
// where there is none (a case that cannot be read, a wrong argument, --help), the status to end
// with, the message or the usage already written on err or out.
struct OpenRequest {
    int status = 0;
    std::optional<damage::DamageCase> opened;
};
inline constexpr std::string_view kOpenCommand = "open";
OpenRequest ReadOpenCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command line's part of `velmar --help`.
const char* CommandLineHelp();

}  // namespace velmar::cli
