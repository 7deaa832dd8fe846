#pragma once
// What the system says of a report to be written: the environment's settings and the paper.

#include <optional>
#include <string>

namespace velmar::platform {

// The variable's value, where it is set and not empty.
std::optional<std::string> EnvironmentSetting(const std::string& name);

// The system's paper as libpaper names it: PAPERSIZE, else the first word of /etc/papersize;
// empty where neither says.
std::string SystemPaperName();

}  // namespace velmar::platform
