// The damage picture in the terminal. Not shown yet: the wait for a key stands in for it.
#include "platform/curses_platform.h"

namespace velmar::platform {

void CursesPlatform::showPicture(const graphics::Raster&) {
    while (!waitForKey(-1)) {
    }
}

}  // namespace velmar::platform
