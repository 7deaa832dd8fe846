#pragma once
// The speed screens of the speed submenu (entries 1 to 5) as data.

#include "calc/screen_def.h"

namespace velmar::calc {

const ScreenDef& SpeedToSlideToStopDef();
const ScreenDef& SpeedTwoSurfacesDef();
const ScreenDef& SpeedToSideslipDef();
const ScreenDef& FreeFallDef();
const ScreenDef& CombinedSpeedsDef();

}  // namespace velmar::calc
