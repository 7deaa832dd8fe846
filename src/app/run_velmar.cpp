#include "app/app.h"
#include "app/main_menu.h"
#include "app/submenus.h"
#include "damage/damage_module.h"

namespace velmar::app {

MainMenuActions DefaultMainMenuActions() {
    return {MomentumSubmenu, SpeedSubmenu, DamageSubmenu, TimeDistanceSubmenu, UtilitiesSubmenu,
            DosOperationsSubmenu};
}

int RunVelmar(platform::Platform& platform, const damage::DamageCase* opened) {
    // The App brings the user-interface services up in their start-up order.
    App app(platform);
    MainMenuAction first;
    if (opened != nullptr) first = [opened](App& a) { damage::DamageModule(a.ui, opened); };
    return RunApp(app, DefaultMainMenuActions(), first);
}

}  // namespace velmar::app
