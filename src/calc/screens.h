#pragma once
// Entry points of calculation screens and menus that run by themselves: the damage submenu's
// menu, and the screens the tests drive. The submenus run a screen by its id (calc/registry.h).

#include "calc/framework.h"

namespace velmar::calc {

// Speed submenu.
void SpeedToSlideToStop(CalcContext& ctx);
void SpeedTwoSurfaces(CalcContext& ctx);
void FreeFall(CalcContext& ctx);
void VelocityAtAnyDistance(CalcContext& ctx);
void DragFactorChart(CalcContext& ctx);

// Time and distance submenu.
void TimeDistanceToDecelerate(CalcContext& ctx);
void TimeAtAnySpeed(CalcContext& ctx);
void AccelerationFromStop(CalcContext& ctx);

// Utilities submenu.
void RadiusOfCurvature(CalcContext& ctx);
void ConversionFormulaeList(CalcContext& ctx);
void DragFactor(CalcContext& ctx);
void AdFactorSpeedDistance(CalcContext& ctx);
void AdFactorVelocityTime(CalcContext& ctx);
void AdFactorDistanceTime(CalcContext& ctx);
void AccelerationFactor(CalcContext& ctx);
void DecelerationFactor(CalcContext& ctx);

// Momentum submenu.
void MomentumRightAngleScreen(CalcContext& ctx);
void MomentumObliqueScreen(CalcContext& ctx);

// Damage submenu.
void DamageSpeedMenu(CalcContext& ctx);
void StiffnessScreen(CalcContext& ctx);

}  // namespace velmar::calc
