#pragma once
// The plain screens of the time and distance submenu (entries 2 to 5) as data.

#include "calc/screen_def.h"

namespace velmar::calc {

const ScreenDef& TimeDistanceVelocityDef();
const ScreenDef& TimeToDecelerateDef();
const ScreenDef& TimeToAccelerateDef();
const ScreenDef& DistanceVelocityTimeDef();

}  // namespace velmar::calc
