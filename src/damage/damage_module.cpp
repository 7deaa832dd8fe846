#include "damage/damage_module.h"

namespace velmar::damage {

void DamageModule(ui::Ui&) {}

}  // namespace velmar::damage
