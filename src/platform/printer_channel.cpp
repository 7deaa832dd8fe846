// The printer channel. Not connected yet.
#include "platform/curses_platform.h"

namespace velmar::platform {

std::optional<std::string> CursesPlatform::printJob(std::string_view) {
    return std::string("No printer: printing is not available in this build");
}

}  // namespace velmar::platform
