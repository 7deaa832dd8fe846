#include "app/app.h"
#include "app/main_menu.h"
#include "app/submenus.h"

namespace velmar::app {

MainMenuActions DefaultMainMenuActions() {
    return {MomentumSubmenu, SpeedSubmenu, DamageSubmenu, TimeDistanceSubmenu, UtilitiesSubmenu,
            DosOperationsSubmenu};
}

int RunVelmar(platform::Platform& platform) {
    // The App brings the user-interface services up in their start-up order.
    App app(platform);
    return RunApp(app, DefaultMainMenuActions());
}

}  // namespace velmar::app
