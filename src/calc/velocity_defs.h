#pragma once
// The velocity screens of the speed submenu (entries 6 to 9) as data.

#include "calc/screen_def.h"

namespace velmar::calc {

const ScreenDef& VelocityDistanceTimeDef();
const ScreenDef& VelocityRateTimeDef();
const ScreenDef& VelocityAtAnyTimeDef();
const ScreenDef& VelocityAtAnyDistanceDef();

}  // namespace velmar::calc
