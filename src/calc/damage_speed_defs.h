#pragma once
// Speeds from crush damage: the six crush-speed screens, the pole-impact screen, the crush
// prompts and the two menus that lead to them.

#include "calc/framework.h"
#include "calc/screen_def.h"

#include <vector>

namespace velmar::calc {

// The crush-speed screens have no form: their definitions have no fields, and their computation
// and substitution take the average crush as their only value.
const ScreenDef& FullSizeDef();
const ScreenDef& CompactIntermediateDef();
const ScreenDef& FrontEngineForeignDef();
const ScreenDef& FrontWheelDriveForeignDef();
const ScreenDef& RearEngineForeignDef();
const ScreenDef& RearImpactDef();

// A plain screen: the maximum crush times 1.02.
const ScreenDef& ImpactWithPoleDef();

// The crush prompts as fields: the count N (2 to 6, a whole number), then the depths C1 to C6.
const std::vector<FieldDef>& CrushMeasurementFields();
// The average of the first N depths; values are N, C1 .. C6.
Real AverageCrush(Inputs values);

// Asks for the number of crush measurements (2 to 6) and the depths inside the work area, and
// returns them as N, C1 .. C6 (the depths past N 0), or their average.
Values AskCrushMeasurements(CalcContext& ctx);
Real AskAverageCrush(CalcContext& ctx);

// Runs a crush-speed screen until "Do Another?" is answered N.
void RunCrushSpeedScreen(CalcContext& ctx, const ScreenDef& def);

void FrontalImpactMenu(CalcContext& ctx);

}  // namespace velmar::calc
