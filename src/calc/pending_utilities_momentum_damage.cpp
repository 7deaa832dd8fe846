// Screens not built yet return at once.
#include "calc/screens.h"

namespace velmar::calc {
// Gives the utility, momentum and damage entry points empty bodies with the usual screen
// signature, so they can be called or stored as function pointers and leave the context as it was.
void RadiusOfCurvature(CalcContext&) {}
void FpsToMph(CalcContext&) {}
void MphToFps(CalcContext&) {}
void ConversionFormulaeList(CalcContext&) {}
void DragFactor(CalcContext&) {}
void AdFactorSpeedDistance(CalcContext&) {}
void AdFactorVelocityTime(CalcContext&) {}
void AdFactorDistanceTime(CalcContext&) {}
void AccelerationFactor(CalcContext&) {}
void DecelerationFactor(CalcContext&) {}
void AdRate(CalcContext&) {}
void MomentumRightAngleScreen(CalcContext&) {}
void MomentumObliqueScreen(CalcContext&) {}
void DamageSpeedMenu(CalcContext&) {}
void StiffnessScreen(CalcContext&) {}
}  // namespace velmar::calc
