#pragma once
// The ten plain screens of the utilities submenu, as data. The entry points run them; tests run
// their computations and substitutions directly.

#include "calc/screen_def.h"

namespace velmar::calc {

const ScreenDef& RadiusOfCurvatureDef();
const ScreenDef& FpsToMphDef();
const ScreenDef& MphToFpsDef();
const ScreenDef& DragFactorDef();
// Entries 6, 7 and 8 of the submenu: three screens that share one title.
const ScreenDef& AdFactorSpeedDistanceDef();
const ScreenDef& AdFactorVelocityTimeDef();
const ScreenDef& AdFactorDistanceTimeDef();
const ScreenDef& AccelerationFactorDef();
const ScreenDef& DecelerationFactorDef();
const ScreenDef& AdRateDef();

}  // namespace velmar::calc
