#pragma once
// The ten plain screens of the utilities submenu, as data. The entry points run them; tests run
// their computations and substitutions directly.

#include "calc/screen_def.h"

namespace velmar::calc {

ScreenDef RadiusOfCurvatureDef();
ScreenDef FpsToMphDef();
ScreenDef MphToFpsDef();
ScreenDef DragFactorDef();
// Entries 6, 7 and 8 of the submenu: three screens that share one title.
ScreenDef AdFactorSpeedDistanceDef();
ScreenDef AdFactorVelocityTimeDef();
ScreenDef AdFactorDistanceTimeDef();
ScreenDef AccelerationFactorDef();
ScreenDef DecelerationFactorDef();
ScreenDef AdRateDef();

}  // namespace velmar::calc
