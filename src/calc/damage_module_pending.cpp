// The damage-analysis module is not part of this build yet; its entry returns at once.
#include "calc/screens.h"

namespace velmar::calc {
void DamageModule(CalcContext&) {}
}  // namespace velmar::calc
