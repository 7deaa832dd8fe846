#pragma once
// The process's environment, read where the program starts (the command line's settings) and by
// the terminal platform.

#include <optional>
#include <string>

namespace velmar::platform {

// The variable's value; nothing where it is not set.
std::optional<std::string> EnvironmentValue(const std::string& name);

}  // namespace velmar::platform
