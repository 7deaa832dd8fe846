#include "app/app.h"

namespace velmar::app {

int RunVelmar(platform::Platform& platform) {
    App app(platform);
    return 0;
}

}  // namespace velmar::app
