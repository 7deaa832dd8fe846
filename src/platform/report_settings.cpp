/*
 * Looks settings up in the environment, the paper's name falling back to a system file, with an
 * empty result instead of an error.
 */
#include "platform/report_settings.h"

#include <cstdlib>

#include "platform/files.h"

namespace velmar::platform {

std::optional<std::string> EnvironmentSetting(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    // Copied, since a later setenv may invalidate getenv's pointer.
    return std::string(value);
}

std::string SystemPaperName() {
    if (const auto size = EnvironmentSetting("PAPERSIZE")) return *size;
    std::string bytes, where;
    if (ReadWholeFile(SystemPath{"/etc/papersize"}, &bytes, &where, 4096) != 0) return "";
    // Lines beginning with "#" are comments; the first word of the first other line names the paper.
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Without a final newline, find gives npos and min cuts it to the size.
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        const std::string line = bytes.substr(at, end - at);
        at = end + 1;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // "  a4 x" gives substr(2, 2), "a4"; with no blank after the word, the huge count is
        // clamped to the line's end.
        return line.substr(first, line.find_first_of(" \t\r", first) - first);
    }
    return "";
}

}  // namespace velmar::platform
