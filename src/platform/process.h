#pragma once
// Starting a program and waiting for it, as the command interpreter of "Exit to DOS" runs.

#include <optional>
#include <string>

namespace velmar::platform {

// Runs the program (a path, or a name looked up on PATH) with no arguments besides its own name,
// and waits until it ends. Meanwhile this process ignores the keyboard's interrupt, quit and
// stop signals, which the program gets with their default meaning; a program that stops is
// continued at once, so the wait cannot hang on it, and one that stops in a process group of its
// own to use the terminal is given the terminal (standard input) and continued; the terminal
// comes back to this process afterwards. Returns the program's exit status (128 + n when signal
// n ended it), or nothing when it could not be started.
std::optional<int> RunProgramAndWait(const std::string& program);

}  // namespace velmar::platform
