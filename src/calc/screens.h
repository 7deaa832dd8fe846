/*
 * Gives every screen and menu the same shape, a function that takes the context and returns
 * nothing, so that a submenu can call any entry in the same way. Settings and the session travel
 * in the context.
 */
#pragma once
// Entry points of every calculation screen and calculation menu, as the submenus call them.

#include "calc/framework.h"

namespace velmar::calc {

// Speed submenu.
void SpeedToSlideToStop(CalcContext& ctx);
// Adds the products of both surfaces under one root; it does not add two finished speeds.
void SpeedTwoSurfaces(CalcContext& ctx);
void SpeedToSideslip(CalcContext& ctx);
void FreeFall(CalcContext& ctx);
// Joins two speeds by their squares, so the result is less than their plain sum when both are
// above zero.
void CombinedSpeeds(CalcContext& ctx);
void VelocityDistanceTime(CalcContext& ctx);
void VelocityRateTime(CalcContext& ctx);
void VelocityAtAnyTime(CalcContext& ctx);
void VelocityAtAnyDistance(CalcContext& ctx);
void DragFactorChart(CalcContext& ctx);

// Time and distance submenu.
void TimeDistanceToDecelerate(CalcContext& ctx);
void TimeDistanceVelocity(CalcContext& ctx);
void TimeToDecelerate(CalcContext& ctx);
void TimeToAccelerate(CalcContext& ctx);
void DistanceVelocityTime(CalcContext& ctx);
// Shows a table of ten columns, so it supplies its own pass in place of the standard single
// result.
void TimeAtAnySpeed(CalcContext& ctx);
void AccelerationFromStop(CalcContext& ctx);

// Utilities submenu.
void RadiusOfCurvature(CalcContext& ctx);
void FpsToMph(CalcContext& ctx);
void MphToFps(CalcContext& ctx);
void ConversionFormulaeList(CalcContext& ctx);
void DragFactor(CalcContext& ctx);
void AdFactorSpeedDistance(CalcContext& ctx);
void AdFactorVelocityTime(CalcContext& ctx);
void AdFactorDistanceTime(CalcContext& ctx);
void AccelerationFactor(CalcContext& ctx);
void DecelerationFactor(CalcContext& ctx);
void AdRate(CalcContext& ctx);

// Momentum submenu.
void MomentumRightAngleScreen(CalcContext& ctx);
void MomentumObliqueScreen(CalcContext& ctx);

// Damage submenu.
void DamageSpeedMenu(CalcContext& ctx);
void StiffnessScreen(CalcContext& ctx);

}  // namespace velmar::calc
