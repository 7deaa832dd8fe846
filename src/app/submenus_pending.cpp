// Submenus not built yet return at once.
#include "app/submenus.h"

namespace velmar::app {
void MomentumSubmenu(App&) {}
void SpeedSubmenu(App&) {}
void DamageSubmenu(App&) {}
void TimeDistanceSubmenu(App&) {}
void UtilitiesSubmenu(App&) {}
void DosOperationsSubmenu(App&) {}
void DosShell(App&) {}
void CreateSessionRecord(App&) {}
}  // namespace velmar::app
