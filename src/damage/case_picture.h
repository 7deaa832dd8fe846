#pragma once
// The picture of a case: both vehicles seen from above, outlines, centre symbols and lines, the
// damage centres, the directions of force and the crush profiles, or "BARRIER".

#include "damage/damage_case.h"
#include "graphics/raster.h"

namespace velmar::damage {

graphics::Raster DrawCase(const DamageCase& damageCase);

}  // namespace velmar::damage
