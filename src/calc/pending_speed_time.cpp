// Screens not built yet return at once.
#include "calc/screens.h"

namespace velmar::calc {
// Gives these speed and time entry points empty bodies: a caller gets control back immediately,
// with nothing drawn, no key read and the context untouched, so a menu can call them like any
// other screen.
void SpeedTwoSurfaces(CalcContext&) {}
void SpeedToSideslip(CalcContext&) {}
void FreeFall(CalcContext&) {}
void CombinedSpeeds(CalcContext&) {}
void VelocityDistanceTime(CalcContext&) {}
void VelocityRateTime(CalcContext&) {}
void VelocityAtAnyTime(CalcContext&) {}
void VelocityAtAnyDistance(CalcContext&) {}
void DragFactorChart(CalcContext&) {}
void TimeDistanceToDecelerate(CalcContext&) {}
void TimeDistanceVelocity(CalcContext&) {}
void TimeToDecelerate(CalcContext&) {}
void TimeToAccelerate(CalcContext&) {}
void DistanceVelocityTime(CalcContext&) {}
void TimeAtAnySpeed(CalcContext&) {}
void AccelerationFromStop(CalcContext&) {}
}  // namespace velmar::calc
