#pragma once
// The terminal's control strings from terminfo, for the curses screen that is current.

#include <string>

namespace velmar::platform {

// A terminfo string without its padding marks ($<5>), or "" when the terminal lacks it.
std::string Capability(const char* name);

}  // namespace velmar::platform
