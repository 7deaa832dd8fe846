#include "damage/show_case.h"

namespace velmar::damage {

void ShowCase(ui::Ui& ui, DamageState&) { ui.platform.showPicture(graphics::Raster{}); }

}  // namespace velmar::damage
