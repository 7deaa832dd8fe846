// Screens not built yet return at once.
#include "calc/screens.h"

namespace velmar::calc {
void SpeedToSlideToStop(CalcContext&) {}
}  // namespace velmar::calc
